#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

class Light;

struct Lighting {
    /// A unit vector.
    Vec3 towardsSun;
    Vec3 sun;
    Vec3 ambient;

    /// The sun's strength is such that, with the default light, a sunlit floor shows its own colour.
    Lighting(const Light& light, Vec3 shinesAlong);
};

/// One look at the world.
struct View {
    Mat4 worldToClip;
    Quat rotation;
    /// A point with w = 1, or for a parallel projection the direction towards the viewer with w = 0.
    Vec4 eye;
    Lighting lighting;
    /// Drawn with its top in row 0, as textures are.
    bool upsideDown = false;

    /// By day, with the sun over the viewer's shoulder, and to be used as a texture.
    static View ForPicture(const Mat4& worldToClip, Quat rotation, Vec4 eye);
};

}  // namespace engine
