/*
 * Plays value changes and sequences of them. `Make` puts the state into `running`, which owns it,
 * while a `Tween` holds only a weak pointer, so edits do nothing once the state is gone.
 * `AdvanceAll` adds the frame's seconds to each top-level tween and calls `PlayTo`, which works
 * out the loop and passes the time within it to `ShowLoopAt`; that applies the eased value or
 * plays the steps of a sequence, each by its own `PlayTo`.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <vector>

#include "engine/base/Global.h"

namespace engine {

/// A single change, or a sequence when it has no `begin`.
struct TweenState {
    struct Step {
        double startsAt = 0;
        std::shared_ptr<TweenState> tween;
    };

    Ref<Entity> target;
    std::function<std::function<void(float)>()> begin;
    // Made by `begin` once and kept through every loop and rewind, so a repeated change starts
    // again from the same value.
    std::function<void(float)> apply;
    std::vector<Step> steps;
    Callback<> completion;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    Loop loopKind = Loop::Restart;
    int loops = 1;
    int64_t loopsDone = 0;
    bool paused = false;
    bool inSequence = false;
    bool finished = false;
    bool killed = false;

    bool IsActive() const { return !finished && !killed && target; }
    // An endless tween counts as one loop here. A delay of 0.5 s and three loops of 1 s make 3.5
    // s.
    double TotalSeconds() const { return delay + duration * std::max(loops, 1); }
    void Adopt(const std::shared_ptr<TweenState>& step, double startsAt);
    void PlayTo(double time);
    void ShowLoopAt(double time);
    void Rewind();
};

namespace {

constexpr double Tolerance = 1e-5;

Global<std::vector<std::shared_ptr<TweenState>>> running;

}  // namespace

// The step's length is read now, so a delay or loop count set on it afterwards does not lengthen
// the sequence.
void TweenState::Adopt(const std::shared_ptr<TweenState>& step, double startsAt) {
    if (!step) return;
    step->inSequence = true;
    steps.push_back({startsAt, step});
    duration = std::max(duration, startsAt + step->TotalSeconds());
}

void TweenState::PlayTo(double time) {
    time -= delay;
    if (time < -Tolerance || !IsActive()) return;
    if (begin && !apply) apply = begin();

    // The last loop is shown at exactly `duration`, so the end value is reached whatever the frame
    // times. With three loops of 1 s, a time of 3.2 gives loop 2 at 1 s.
    const bool ends = loops != Tween::Forever && time + Tolerance >= duration * loops;
    const auto loop = ends ? loops - 1 : duration > 0 ? static_cast<int64_t>(time / duration) : 0;
    if (loop > loopsDone && !begin) {
        // A sequence's steps all end before it goes round again.
        ShowLoopAt(duration);
        for (const Step& step : steps) step.tween->Rewind();
    }
    loopsDone = loop;
    ShowLoopAt(ends ? duration : time - duration * static_cast<double>(loop));

    // Applying the value may have killed the tween or its target, and then the completion must not
    // run.
    if (!ends || !IsActive()) return;
    finished = true;
    Guarded(completion);
}

void TweenState::ShowLoopAt(double time) {
    for (const Step& step : steps) step.tween->PlayTo(time - step.startsAt);
    if (!apply) return;
    const auto progress = static_cast<float>(duration > 0 ? time / duration : 1);
    // Odd loops run backwards: a Yoyo of two loops ends with progress 1 turned into 0, back at its
    // start value.
    const bool backwards = loopKind == Loop::Yoyo && loopsDone % 2 == 1;
    apply(Eased(ease, backwards ? 1 - progress : progress));
}

// Lets finished steps play and complete again; killed ones stay killed.
void TweenState::Rewind() {
    finished = false;
    loopsDone = 0;
    for (const Step& step : steps) step.tween->Rewind();
}

Tween Tween::Make(Ref<Entity> target, float seconds, Begin begin) {
    if (!target) throw Error("A tween needs a target");
    Tween tween;
    tween.state = running->emplace_back(std::make_shared<TweenState>(
        TweenState{.target = target, .begin = std::move(begin), .duration = std::max(0.0f, seconds)}));
    return tween;
}

template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto live = state.lock()) change(*live);
    return *this;
}

Tween Tween::Sequence(Ref<Entity> target) { return Make(target, 0, nullptr); }

Tween Tween::Append(Tween step) const {
    return Edit([&](TweenState& sequence) { sequence.Adopt(step.state.lock(), sequence.duration); });
}

Tween Tween::Join(Tween step) const {
    return Edit([&](TweenState& sequence) {
        // Starts with the step added last, not at the end. After steps of 2 s and 1 s, a joined
        // step of 4 s starts at 2 and stretches the sequence to 6 s.
        sequence.Adopt(step.state.lock(), sequence.steps.empty() ? 0 : sequence.steps.back().startsAt);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](TweenState& sequence) { sequence.duration += seconds; });
}

Tween Tween::Ease(engine::Ease ease) const {
    return Edit([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return Edit([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::Loops(int count, Loop kind) const {
    return Edit([&](TweenState& tween) {
        // Any count below 1 other than `Forever` becomes 1.
        tween.loops = count == Forever ? Forever : std::max(count, 1);
        tween.loopKind = kind;
    });
}

Tween Tween::OnComplete(Callback<> completion) const {
    return Edit([&](TweenState& tween) { tween.completion = std::move(completion); });
}

bool Tween::IsActive() const {
    const auto live = state.lock();
    return live && live->IsActive();
}

void Tween::Pause() const {
    Edit([](TweenState& tween) { tween.paused = true; });
}

void Tween::Resume() const {
    Edit([](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill() const {
    Edit([](TweenState& tween) { tween.killed = true; });
}

void Tween::KillAll(Ref<Entity> target) {
    // Only marks them, so it may be called from a completion while `AdvanceAll` walks the list.
    for (const auto& tween : *running) tween->killed |= tween->target == target;
}

void Tween::AdvanceAll(float seconds) {
    // Those that a completion makes begin in the next frame.
    auto& all = *running;
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        // Refers to the state itself, not to the list's slot, so it stays valid when a completion
        // adds tweens and the list grows.
        TweenState& tween = *all[i];
        if (tween.paused || tween.inSequence) continue;
        try {
            tween.PlayTo(tween.elapsed += seconds);
        } catch (...) {
            // Without this, a change that throws would be tried and reported again every frame.
            tween.killed = true;
            ReportCurrentException();
        }
    }
    // Adopted steps leave the list too; from here on the sequence's own pointers keep them alive.
    std::erase_if(all, [](const auto& tween) { return tween->inSequence || !tween->IsActive(); });
}

}  // namespace engine
