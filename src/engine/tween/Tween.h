#pragma once

#include <functional>
#include <memory>

#include "engine/base/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace engine {

class Image;
class Tinted;
class UIRect;
struct TweenState;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCirc,
    OutCirc,
    OutExpo,
    InBack,
    OutBack,
    OutBounce,
};

/// Maps 0..1 to 0..1; the back eases overshoot on the way.
float Eased(Ease ease, float t);

enum class Loop { Restart, Yoyo };

/// Names a running change of a value, in scaled time. A tween starts by itself and reads its start value after its
/// delay. It goes on while its object is hidden, and dies with its target without completing. Where two change the same
/// value, the newer one wins. Every operation is harmless once it has ended; making one for an empty target throws.
///
///     Tween::Scale(badge, 1.2f, 0.2f).Ease(Ease::OutBack).OnComplete(this, &Badge::Settle);
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Move(Ref<Object> object, Vec3 to, float seconds);
    static Tween MoveY(Ref<Object> object, float to, float seconds);
    static Tween LocalMove(Ref<Object> object, Vec3 to, float seconds);
    static Tween LocalMoveY(Ref<Object> object, float to, float seconds);
    /// In `jumps` arcs, each `power` above the straight line.
    static Tween Jump(Ref<Object> object, Vec3 to, float power, int jumps, float seconds);
    static Tween LocalJump(Ref<Object> object, Vec3 to, float power, int jumps, float seconds);
    /// The shorter way round.
    static Tween Rotate(Ref<Object> object, Quat to, float seconds);
    static Tween LocalRotate(Ref<Object> object, Quat to, float seconds);
    static Tween Scale(Ref<Object> object, Vec3 to, float seconds);
    static Tween Scale(Ref<Object> object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
    /// About its local position, in `vibrato` jolts a second that fade out, each turned back by 180 degrees give or
    /// take `randomness`.
    static Tween Shake(Ref<Object> object, float seconds, float strength, int vibrato, float randomness);

    static Tween Fade(Ref<Tinted> target, float alpha, float seconds);
    static Tween Tint(Ref<Tinted> target, Color to, float seconds);
    static Tween Fill(Ref<Image> image, float to, float seconds);
    static Tween AnchoredMoveX(Ref<UIRect> rect, float to, float seconds);

    /// Any value of `target`, which the two functions may capture.
    static Tween Float(Ref<Entity> target, std::function<float()> get, std::function<void(float)> set, float to,
                       float seconds);
    static Tween Vector(Ref<Entity> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                        float seconds);

    /// An empty timeline that `Append` and `Join` fill.
    static Tween Sequence(Ref<Entity> target);
    /// Takes over a tween made just now, to play after everything so far. Its own completion still runs.
    Tween Append(Tween step) const;
    /// The same, to play together with the one appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;

    /// `OutQuad` unless set.
    Tween Ease(engine::Ease ease) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// `function` is a member of `owner` or a lambda that may capture it; it is skipped when the owner is gone.
    template <class Owner, class F>
    Tween OnComplete(Owner owner, F function) const {
        return OnComplete(Callback<>(owner, std::move(function)));
    }
    Tween OnComplete(Callback<> completion) const;

    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    /// Ends it where it is, without completing.
    void Kill() const;
    static void KillAll(Ref<Entity> target);

    /// The engine's step.
    static void AdvanceAll(float seconds);

private:
    /// Called when the delay is over; answers the function that applies the eased progress.
    using Begin = std::function<std::function<void(float)>()>;

    static Tween Make(Ref<Entity> target, float seconds, Begin begin);
    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenState> state;
};

}  // namespace engine
