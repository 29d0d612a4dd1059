#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Each particle draws its own value between the two.
struct Between {
    float low = 0;
    float high = 0;
};

struct ParticleStyle {
    enum class Facing { Camera, Ground, Tumbling };

    /// A picture on a square, or else a small mesh, or else a soft dot.
    Sprite sprite;
    MeshPtr mesh;
    Facing facing = Facing::Camera;
    /// Each particle takes one of them.
    std::vector<Color> colors{White};

    /// Emitted at once by `Play`.
    int burst = 0;
    /// Emitted each second, for `duration` or, when it loops, until it is stopped.
    float rate = 0;
    float duration = 1;
    bool loops = false;

    /// Half the size of the box that they start in.
    Vec3 area{0};
    /// They leave along the object's +y, up to this many degrees off.
    float spread = 25;
    Between speed{1, 1};
    Between lifetime{1, 1};
    Between size{0.3f, 0.3f};
    /// Degrees a second.
    Between spin;
    /// Downwards; negative rises.
    float gravity = 0;
    float drag = 0;
    /// The size at the end of life, as a factor.
    float endScale = 1;
    bool fadesOut = true;
};

/// Particles for show: they never touch the rules' random numbers. Under a screen canvas they are drawn with it.
class ParticleSystem final : public Component {
public:
    ParticleStyle style;
    bool playOnEnable = false;
    /// Destroys its object when it has played and the last particle is gone.
    bool destroyWhenDone = false;
    /// The particles move with this object; empty leaves them in the world.
    Ref<Object> simulationSpace;

    /// These two also reach the systems on the objects below.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop();
    bool IsPlaying() const;
    /// One resting particle at a world position, turned about the vertical axis.
    void Emit(Vec3 position, float yaw);
    int ParticleCount() const;

    /// The engine's step.
    static void AdvanceAll(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
