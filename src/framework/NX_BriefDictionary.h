#pragma once

#include <optional>

#include "framework/HostedRoutine.h"
#include "framework/Keys.h"

namespace game::Nerox {

/// A cache that drops all its contents once nobody has read or written it for some seconds of real time, though never
/// within the frame that filled it. It needs the framework's host. An empty pointer or link as a key throws.
template <class TKEY, class TVAL>
class NX_BriefDictionary {
public:
    explicit NX_BriefDictionary(float freeDelTime) : _freeDelTime(freeDelTime) {}

    bool TryGetValue(const TKEY& key, TVAL& val) {
        if (!_tempDic) {
            val = TVAL();
            return false;
        }
        RequireKey(key);
        UpdateCountdown();
        return LookUp(*_tempDic, key, val);
    }

    void SetValue(const TKEY& key, TVAL val) {
        RequireKey(key);
        if (!_tempDic) CreateNewDic();
        _tempDic->insert_or_assign(key, std::move(val));
        UpdateCountdown();
    }

    /// Drops the contents now; `force` also ends the countdown.
    void Destroy(bool force) {
        Log::Info("【NX_BriefDictionary】销毁");
        _tempDic.reset();
        if (force) curCoroutine.Stop();
    }

private:
    static float RealNow() { return static_cast<float>(Time::Real()); }

    void UpdateCountdown() { DisposeTime = RealNow() + _freeDelTime; }

    void CreateNewDic() {
        Destroy(false);
        StartCountdownToDispose();
        _tempDic.emplace();
    }

    void StartCountdownToDispose() {
        Log::Info("【NX_BriefDictionary】开始计时，空闲一段时间自动销毁");
        UpdateCountdown();
        curCoroutine.Start(LoopForDispose());
    }

    Routine LoopForDispose() {
        do {
            co_await NextFrame();
        } while (RealNow() < DisposeTime);
        Destroy(false);
    }

    float _freeDelTime;
    float DisposeTime = 0;
    std::optional<LookupTable<TKEY, TVAL>> _tempDic;
    HostedRoutine curCoroutine;
};

}  // namespace game::Nerox
