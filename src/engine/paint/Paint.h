#pragma once

#include <optional>
#include <vector>

#include "engine/render/Texture.h"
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

    /// For drawing: alpha is above one half where dust lies. Empty without a mesh.
    TexturePtr Mask() const;
    /// Takes a point of the world to the mask's texture coordinates, in x and y.
    Mat4 WorldToMask() const;
    static const std::vector<Ref<PaintableTexture>>& Shown();

private:
    struct Cells {
        TexturePtr mask;
        /// The mesh's own bounds.
        Bounds area;
        std::vector<bool> covered;
        int coveredCount = 0;
        int paintedCount = 0;

        /// In cells, from a point in the mesh's space.
        Vec2 Locate(Vec3 point) const;
        void Cover(Vec2 a, Vec2 b, Vec2 c);
    };

    void OnEnable() override;
    void OnDisable() override;
    /// Lays the cells out at first use. Answers false while there is no mesh.
    bool Prepare() const;

    mutable Cells cells;
    std::vector<Rgba8> snapshot;
    int snapshotPaintedCount = 0;
};

/// While enabled, erases every shown paintable texture that it touches, along its whole track.
class PaintSphere final : public Component {
public:
    float radius = 1;

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    std::optional<Vec3> lastPosition;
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
