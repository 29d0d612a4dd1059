/*
 * Builds the ready-made tweens for objects, widgets and values reached through callbacks. Each
 * factory gives Make a function in two stages: calling the outer one reads the present value as
 * the start, and the function it returns writes the value for a progress t. The start is thus the
 * value at that call, not at the time the tween was built. Plain changes go through Blend, which
 * both Property and Coordinate wrap, while jumps and shakes compute their own curve over time and
 * so ask for a linear ease.
 */
#include <cmath>
#include <vector>

#include "engine/base/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

/// Lands on `to` exactly, and overshoots when the ease does.
template <class T>
T Mix(T from, T to, float t) {
    // The sum alone can miss the target by rounding: from 1e8 to 1 it gives 0 at t = 1. Beyond 1
    // it extrapolates, so 0 to 10 at t = 1.1 gives 11.
    return t == 1 ? to : from + (to - from) * t;
}

// Being no template, this overload wins over the one above for quaternions. The slerp takes the
// shorter way round, and normalizing keeps rounding from leaving a rotation that also scales.
Quat Mix(Quat from, Quat to, float t) { return t == 1 ? to : glm::normalize(glm::slerp(from, to, t)); }

template <class Get, class Set, class T>
auto Blend(Get get, Set set, T to) {
    // The conversion to T gives both ends the same type, as Mix needs. All captures are copies, so
    // the returned functions outlive this call.
    return [=] { return [=, from = T(get())](float t) { set(Mix(from, to, t)); }; };
}

template <class Target, class T>
auto Property(Ref<Target> target, T (Target::*get)() const, void (Target::*set)(T), T to) {
    return Blend([=] { return (*target.*get)(); }, [=](T value) { (*target.*set)(value); }, to);
}

/// One coordinate of a vector, leaving the others to whoever else moves them.
template <class Target, class V>
auto Coordinate(Ref<Target> target, V (Target::*get)() const, void (Target::*set)(V), int axis, float to) {
    // Reads the whole vector anew at each step. With a copy kept from the start, a tween of y
    // would keep putting x back to its old value while another one moves x.
    const auto write = [=](float value) {
        V vector = (*target.*get)();
        vector[axis] = value;
        (*target.*set)(vector);
    };
    return Blend([=] { return (*target.*get)()[axis]; }, write, to);
}

auto Arcs(Ref<Object> object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3), Vec3 to, float power, int jumps) {
    return [=] {
        return [=, from = (*object.*get)()](float t) {
            // Splits t into equal hops, with at least one. For 2 jumps, t = 0.25 gives phase 0.5
            // and the full height, 4 * power * 0.25 = power. At t = 1 the phase is 0 again, so the
            // object lands exactly on the target.
            const float phase = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
            (*object.*set)(Mix(from, to, t) + AxisY * (4 * power * phase * (1 - phase)));
        };
    };
}

/// From rest, through the jolts, and back to rest.
std::vector<Vec3> Jolts(int count, float strength, float randomness) {
    // The result has count + 1 entries, the ends of count stretches, which is what Shake's
    // indexing relies on.
    std::vector<Vec3> offsets{Vec3(0)};
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        // Fades the jolts out evenly: a count of 4 and a strength of 1 give reaches of 1, 0.75 and
        // 0.5 before the final rest.
        const float reach = strength * (1 - static_cast<float>(i) / static_cast<float>(count));
        offsets.push_back(AngleAxis(angle, AxisZ) * AxisX * reach);
        // Half a turn sends the next jolt to the opposite side, up to `randomness` degrees off.
        // All of them stay in the XY plane.
        angle += 180 + Random::Range(-randomness, randomness);
    }
    offsets.emplace_back(0);
    return offsets;
}

}  // namespace

Tween Tween::Move(Ref<Object> object, Vec3 to, float seconds) {
    return Make(object, seconds, Property(object, &Object::Position, &Object::SetPosition, to));
}

Tween Tween::MoveY(Ref<Object> object, float to, float seconds) {
    return Make(object, seconds, Coordinate(object, &Object::Position, &Object::SetPosition, 1, to));
}

Tween Tween::LocalMove(Ref<Object> object, Vec3 to, float seconds) {
    return Make(object, seconds, Property(object, &Object::LocalPosition, &Object::SetLocalPosition, to));
}

Tween Tween::LocalMoveY(Ref<Object> object, float to, float seconds) {
    return Make(object, seconds, Coordinate(object, &Object::LocalPosition, &Object::SetLocalPosition, 1, to));
}

Tween Tween::Jump(Ref<Object> object, Vec3 to, float power, int jumps, float seconds) {
    const auto arcs = Arcs(object, &Object::Position, &Object::SetPosition, to, power, jumps);
    // The hops are cut from t itself, so another ease would make them last unequally long.
    return Make(object, seconds, arcs).Ease(Ease::Linear);
}

Tween Tween::LocalJump(Ref<Object> object, Vec3 to, float power, int jumps, float seconds) {
    const auto arcs = Arcs(object, &Object::LocalPosition, &Object::SetLocalPosition, to, power, jumps);
    return Make(object, seconds, arcs).Ease(Ease::Linear);
}

Tween Tween::Rotate(Ref<Object> object, Quat to, float seconds) {
    return Make(object, seconds, Property(object, &Object::Rotation, &Object::SetRotation, to));
}

Tween Tween::LocalRotate(Ref<Object> object, Quat to, float seconds) {
    return Make(object, seconds, Property(object, &Object::LocalRotation, &Object::SetLocalRotation, to));
}

Tween Tween::Scale(Ref<Object> object, Vec3 to, float seconds) {
    // Naming the types settles which signatures of getter and setter are meant, instead of leaving
    // it to deduction.
    return Make(object, seconds, Property<Object, Vec3>(object, &Object::LocalScale, &Object::SetLocalScale, to));
}

Tween Tween::Shake(Ref<Object> object, float seconds, float strength, int vibrato, float randomness) {
    // `vibrato` counts stretches per second: 10 over half a second makes 5. With fewer than 2
    // there would be no jolt between the two rests.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const auto shake = [=] {
        return [=, rest = object->LocalPosition(), offsets = Jolts(count, strength, randomness)](float t) {
            // The clamp keeps an overshooting t from reaching outside the offsets.
            const float place = Clamp01(t) * static_cast<float>(count);
            // At t = 1 with a count of 5, place is 5. The cap picks stretch 4 with a fraction of
            // 1, which ends on the last offset, at rest.
            const auto jolt = static_cast<size_t>(std::min(static_cast<int>(place), count - 1));
            object->SetLocalPosition(rest + Mix(offsets[jolt], offsets[jolt + 1], place - static_cast<float>(jolt)));
        };
    };
    return Make(object, seconds, shake).Ease(Ease::Linear);
}

Tween Tween::Fade(Ref<Tinted> target, float alpha, float seconds) {
    const auto set = [=](float value) { target->color.a = value; };
    return Make(target, seconds, Blend([=] { return target->color.a; }, set, alpha));
}

Tween Tween::Tint(Ref<Tinted> target, Color to, float seconds) {
    // Writes alpha too, so a Fade running on the same target competes with it for that channel.
    const auto set = [=](Color value) { target->color = value; };
    return Make(target, seconds, Blend([=] { return target->color; }, set, to));
}

Tween Tween::Fill(Ref<Image> image, float to, float seconds) {
    return Make(image, seconds, Property(image, &Image::Fill, &Image::SetFill, to));
}

Tween Tween::AnchoredMoveX(Ref<UIRect> rect, float to, float seconds) {
    return Make(rect, seconds, Coordinate(rect, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition, 0, to));
}

Tween Tween::Float(Ref<Entity> target, std::function<float()> get, std::function<void(float)> set, float to,
                   float seconds) {
    // Reading and writing rest on the caller's functions alone, so whatever they refer to must
    // live as long as the tween may run.
    return Make(target, seconds, Blend(std::move(get), std::move(set), to));
}

Tween Tween::Vector(Ref<Entity> target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                    float seconds) {
    return Make(target, seconds, Blend(std::move(get), std::move(set), to));
}

}  // namespace engine
