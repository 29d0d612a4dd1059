/*
 * Keeps a shared list of the systems that have work and moves their particles on once a step.
 * `Begin` and `Emit` put a system on the list through `Wake`, and `AdvanceAll` drops it once
 * `Advance` answers false. Within `Advance`, living particles age and move first, the dead are
 * removed next, and new ones are launched last, so a newborn starts at age 0 with its full speed.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Global.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"

namespace engine {
namespace {

/// Of one system.
constexpr int MostParticles = 1000;

Global<std::vector<Ref<ParticleSystem>>> busy;
Global<Generator> luck;

float Draw(Between range) { return Lerp(range.low, range.high, luck->Value()); }

/// Evenly over the cone around +y.
Vec3 DrawDirection(float spread) {
    // Equal bands of height on a sphere have equal area, so an even draw of the height fills the
    // cone evenly; an even draw of the angle would crowd the middle. For 25 degrees the height
    // lies between about 0.906 and 1.
    const float rise = Draw({std::cos(glm::radians(spread)), 1});
    // Rounding may take the difference just below zero, and the root would then be NaN.
    const float out = std::sqrt(std::max(1 - rise * rise, 0.0f));
    const float around = Draw({0, 2 * Pi});
    return {out * std::cos(around), rise, out * std::sin(around)};
}

}  // namespace

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Owner()->GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Owner()->GetAllInChildren<ParticleSystem>()) {
        system->emitting = system->playing = false;
    }
}

bool ParticleSystem::IsPlaying() const { return playing; }

void ParticleSystem::Emit(Vec3 position, float yaw) {
    if (!ActiveAndEnabled() || ParticleCount() >= MostParticles) return;
    Particle& particle = particles.emplace_back(NewParticle(position));
    particle.angle = yaw;
    particle.resting = true;
    Wake();
}

int ParticleSystem::ParticleCount() const { return static_cast<int>(particles.size()); }

void ParticleSystem::AdvanceAll(float seconds) {
    std::erase_if(*busy, [seconds](const Ref<ParticleSystem>& system) { return !system || !system->Advance(seconds); });
}

const std::vector<Ref<ParticleSystem>>& ParticleSystem::Busy() { return *busy; }

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    particles.clear();
    burstDue = false;
    emitting = playing = false;
    if (std::exchange(listed, false)) std::erase(*busy, Ref(this));
}

void ParticleSystem::Begin() {
    // A looping system that still emits is left alone; any other starts its clock and burst
    // afresh, while its older particles live on.
    if (!ActiveAndEnabled() || (emitting && style.loops)) return;
    playing = emitting = true;
    emittedFor = 0;
    burstDue = true;
    // The first of a stream comes at once.
    owed = style.rate > 0 ? 1 : 0;
    Wake();
}

void ParticleSystem::Wake() {
    // `listed` mirrors membership in `busy`, which keeps a system from being listed and advanced
    // twice.
    if (!std::exchange(listed, true)) busy->emplace_back(this);
}

Particle ParticleSystem::NewParticle(Vec3 position) const {
    Particle particle;
    particle.origin = simulationSpace ? simulationSpace->ToLocal(position) : position;
    if (!style.colors.empty()) particle.color = style.colors[luck->Next() % style.colors.size()];
    particle.size = Draw(style.size);
    particle.lifetime = Draw(style.lifetime);
    return particle;
}

void ParticleSystem::Launch(int count) {
    const Quat rotation = Owner()->Rotation();
    // With 990 particles alive, a burst of 50 launches 10.
    for (count = std::min(count, MostParticles - ParticleCount()); count > 0; --count) {
        Particle& particle = particles.emplace_back(NewParticle(Position()));
        // The offset goes into `travel`, which follows the world's axes, and not into `origin`,
        // which the simulation space would turn.
        particle.travel = rotation * (style.area * Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})});
        particle.velocity = rotation * DrawDirection(style.spread) * Draw(style.speed);
        particle.spin = Draw(style.spin);
        const bool tumbles = style.facing == ParticleStyle::Facing::Tumbling;
        if (tumbles) particle.axis = luck->OnUnitSphere();
        if (tumbles || particle.spin != 0) particle.angle = Draw({0, 360});
    }
}

bool ParticleSystem::Advance(float seconds) {
    // Exponential, so two half steps slow a particle as much as one whole step.
    const float slowing = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        if (particle.resting) continue;
        particle.velocity.y -= style.gravity * seconds;
        particle.velocity *= slowing;
        particle.travel += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The burst waits for this step, so that an effect can be played first and put in its place afterwards.
    if (std::exchange(burstDue, false)) Launch(style.burst);
    if (emitting) {
        owed += style.rate * seconds;
        Launch(ToInt(owed));
        // Only the fraction is carried over: at a rate of 10, a first step of 0.25 s makes 3.5
        // owed and leaves 0.5. What the cap held back is not made up later.
        owed -= std::floor(owed);
        emittedFor += seconds;
        emitting = style.loops || (style.rate > 0 && emittedFor < style.duration);
    }
    if (emitting || !particles.empty()) return true;

    // Cleared before `Destroy`, so that an `OnDisable` it sets off does not erase from `busy`
    // while `AdvanceAll` is walking it.
    playing = listed = false;
    if (destroyWhenDone) Destroy(Owner());
    return false;
}

}  // namespace engine
