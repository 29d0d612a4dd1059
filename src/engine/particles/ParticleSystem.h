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

    /// Emitted together, in the particle step that follows `Play`.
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

struct Particle {
    /// Where it was born, in the simulation space.
    Vec3 origin{0};
    /// How far it has come since, along the world's axes; in canvas units under a screen canvas.
    Vec3 travel{0};
    Vec3 velocity{0};
    /// What a tumbling one turns about.
    Vec3 axis{0, 1, 0};
    Color color;
    float angle = 0;
    float spin = 0;
    float size = 0;
    float age = 0;
    float lifetime = 0;
    bool resting = false;
};

/// Particles for show: they never touch the rules' random numbers. Under a screen canvas they are drawn over the
/// screen, in canvas units. Hiding a system ends it at once, and one that is idle costs nothing.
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

    // For drawing.
    /// Every system that has particles is among them.
    static const std::vector<Ref<ParticleSystem>>& Busy();
    const std::vector<Particle>& Particles() const { return particles; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Begin();
    void Wake();
    Particle NewParticle(Vec3 position) const;
    void Launch(int count);
    /// Answers whether there is more to do.
    bool Advance(float seconds);

    std::vector<Particle> particles;
    float emittedFor = 0;
    /// The fraction of a particle that the rate has left over.
    float owed = 0;
    bool burstDue = false;
    bool emitting = false;
    bool playing = false;
    bool listed = false;
};

}  // namespace engine
