#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/FaceIndex.h"
#include "engine/render/Gl.h"
#include "engine/render/Surface.h"
#include "engine/render/View.h"
#include "engine/render/WeakCache.h"

namespace engine {

/// The sun's shadows, as an exponential shadow map over the ground.
///
/// A texel stands for the sunbeam that meets the ground there, and holds 2^-e, where e grows with the height at which
/// the beam is first stopped. A point whose own height gives e' gets the share texel * 2^e' of the sun. Such values
/// may be blurred beforehand, so one lookup gives a soft edge, and no surface shadows itself.
///
/// The ground is cut into tiles, which wrap around in the texture. A tile is drawn, on the CPU, when it comes into view
/// and again when a caster over it has changed; a frame in which nothing has costs next to nothing.
class ShadowMap {
public:
    /// Heights count from the ground at y = 0 up to `Ceiling`; the exponents then just fit a half float.
    static constexpr float Ceiling = 5;
    static constexpr float LowestExponent = -15;
    static constexpr float HighestExponent = 14;
    /// A lookup gives this much more of the sun, which forgives the rounding of the texels.
    static constexpr float Slack = 1.03f;
    /// The ground's tiles, each a square of texels, wrap around in a square of tiles.
    static constexpr int TileTexels = 128;
    static constexpr int TilesAcross = 16;

    explicit ShadowMap(WeakCache<Mesh, FaceIndex>& faces);

    void Update(const View& view, std::span<const Surface> surfaces);
    GLuint Map() const { return texture; }
    /// Takes a point of the world to its texture coordinates and, in z, its exponent.
    Mat4 WorldToMap() const;
    /// Whether the whole sun reaches every point of a triangle of the world, as the map now stands. Then its corners
    /// tell its shade as well as its every pixel would.
    bool LitThroughout(Vec3 a, Vec3 b, Vec3 c) const;

private:
    static constexpr int MapTexels = TilesAcross * TileTexels;
    /// The map is also kept, on the CPU, as the darkest texel of each block.
    static constexpr int BlockTexels = 8;
    static constexpr int BlocksAcross = MapTexels / BlockTexels;

    struct Tile {
        std::optional<IVec2> drawnPlace;
        uint64_t drawnStamp = 0;
        int64_t drawnFrame = 0;
        // As they are now.
        IVec2 place{0};
        uint64_t stamp = 0;
        std::vector<const Surface*> casters;
    };
    /// Both ends included.
    struct TileRange {
        IVec2 first;
        IVec2 last;
    };

    Tile& TileAt(IVec2 place);
    TileRange TilesInView(const View& view) const;
    void SortIntoTiles(std::span<const Surface> surfaces, const TileRange& range);
    void Draw(Tile& tile);

    WeakCache<Mesh, FaceIndex>& faces;
    gl::Handle texture{gl::Kind::Texture};
    std::array<Tile, TilesAcross * TilesAcross> tiles;
    Vec3 towardsSun{0, 1, 0};
    /// To the texel of a point's sunbeam, in x and y, and its height in z.
    Mat4 worldToTexel{1};
    int64_t lastFrame = 0;
    std::vector<float> heights;
    std::vector<float> scratch;
    /// Rows of blocks, as they lie in the texture. Nothing is known of a block not yet drawn, so it counts as dark.
    std::vector<float> darkest;
};

}  // namespace engine
