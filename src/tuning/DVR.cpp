#include "tuning/DVR.h"

#include "engine/services/RemoteTuning.h"

namespace game {

// The default is a static, so that reading a text does not allocate.
#define TUNING_KEY(Type, key, Property, fallback, range)                \
    const Type& DVR::Property() {                                       \
        static const Type builtIn = Defaults::Property;                 \
        return engine::Services::GetTuning().GetOrCreate(key, builtIn); \
    }
#define TUNING_VALUE(Type, key, Property, Facade, fallback, range) TUNING_KEY(Type, key, Property, fallback, range)
#include "tuning/TuningKeys.def"

}  // namespace game
