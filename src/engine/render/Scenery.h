#pragma once

#include <vector>

#include "engine/render/Surface.h"
#include "engine/render/View.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Camera;
class ParticleSystem;

/// All that one camera has to draw, collected from the scene. Uses no GL.
class Scenery {
public:
    std::vector<Surface> backdrop;
    std::vector<Surface> surfaces;
    DrawList blobShadows;
    DrawList particles;

    explicit Scenery(UIMesher& mesher);

    /// May have sprites photographed, so it comes before any drawing into the camera's target.
    void Collect(const Camera& camera, const View& view);
    /// For the mesher: those of a system under a screen canvas, in pixels.
    void AddScreenParticles(const ParticleSystem& system, DrawList& list);

private:
    void AddBlobShadows(const View& view, float ground);
    void AddWorldParticles(const ParticleSystem& system, const View& view);

    UIMesher& mesher;
    TexturePtr blob;
    Material particleMaterial;
};

/// The shown meshes of a model, which may be dormant.
std::vector<Surface> SurfacesUnder(const Object& model);

}  // namespace engine
