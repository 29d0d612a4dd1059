#pragma once

#include "platform/sdk/SdkCalls.h"

namespace game::Orvo {

/// Advertisements, as they behave without an Android side: all are ready, and none ever shows or replies.
class ADBase {
public:
    virtual ~ADBase() = default;

    virtual void init() {}

#define SDK_CALL SDK_DEFAULT
#include "platform/sdk/ADCalls.def"

    virtual void SetIsShowPcAd(bool /*isShow*/) {}
    virtual void OpenYsAd(TextArg /*adName*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    virtual bool IsAdReady(TextArg /*adName*/) { return true; }
    virtual bool IsAdBeOpenInLevel(TextArg /*adName*/, int /*level*/) { return true; }
    virtual bool IsAdTypeExist(TextArg /*adType*/) { return true; }
    virtual bool GetHideAdFlag() { return false; }
};

}  // namespace game::Orvo
