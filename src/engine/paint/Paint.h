#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A small mask of dust over the flat mesh on its object, all painted at first. Where it is erased the mesh is not
/// drawn. It is laid over the mesh's bounds in x and z, and counts only the cells that the mesh covers.
class PaintableTexture final : public Component {
public:
    /// Read at first use.
    float cellsPerUnit = 4;

    /// Erases what lies within a sphere in the world.
    void Erase(Vec3 center, float radius);
    float FractionLeft() const;
    bool IsPaintedAt(Vec3 worldPoint) const;
    void StoreSnapshot();
    /// Without a snapshot, back to all painted.
    void RestoreSnapshot();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// While enabled, erases every shown paintable texture that it touches, along its whole track.
class PaintSphere final : public Component {
public:
    float radius = 1;

private:
    void OnEnable() override;
    void OnAfterFrame() override;
};

/// Reports how much of a texture is still painted.
class ChannelCounter final : public Component {
public:
    /// When empty, the one on its own object.
    Ref<PaintableTexture> texture;

    /// 0 without a texture.
    float Ratio() const;
};

}  // namespace engine
