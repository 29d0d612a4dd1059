/*
 * Keeps a map of the height up to which each sunbeam is blocked, in tiles that are reused from
 * frame to frame. `Update` leans the world along the sun so that each beam falls on one texel,
 * chooses the tiles in view, sums the stamps of their casters and redraws tiles whose sum has
 * changed. `Draw` rasterizes a tile's casters on the CPU, turns the heights into exponentials,
 * blurs them and uploads the result. It also notes the least value of each block, from which
 * `LitThroughout` tells whether a triangle is wholly in the sun. `WorldToMap` gives the matching
 * coordinates for the shader's lookup, so `Update` has to come first.
 */
#include "engine/render/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/render/Geometry.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float TexelsPerUnit = 20;
/// How far the blur reaches: a tile is drawn with this much of its neighbours.
constexpr int Margin = 2;
constexpr int TileTexels = ShadowMap::TileTexels;
constexpr int Padded = TileTexels + 2 * Margin;
/// A triangle over more blocks than this, across or down, is not looked into.
constexpr int MostBlocksSeen = 8;
// Spreads the heights from 0 to `Ceiling` over the whole range of exponents.
constexpr float ExponentPerUnit = (ShadowMap::HighestExponent - ShadowMap::LowestExponent) / ShadowMap::Ceiling;

/// Floors and rugs are lower, and cast nothing.
constexpr float LowestCaster = 0.1f;
/// The sine of the sun's height; a lower one casts no longer shadows.
constexpr float LowestSun = 0.3f;
constexpr float FarthestFocus = 50;
constexpr size_t RedrawsPerFrame = 2;

IVec2 TileOf(Vec2 texel) {
    constexpr float Farthest = 1e6f;
    // Rounds down, so texel -1 is in tile -1 and not in tile 0. The clamp keeps far or infinite
    // points within what an int can hold.
    const Vec2 place = glm::floor(glm::clamp(texel / float{TileTexels}, -Farthest, Farthest));
    return {ToInt(place.x), ToInt(place.y)};
}

// Both ends are included; if `last` is before `first` nothing is visited.
template <class Visit>
void ForEachPlace(IVec2 first, IVec2 last, Visit visit) {
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) visit(IVec2(x, y));
    }
}

// Stamps are added up, so that the order of the casters does not matter. Without the scrambling,
// one stamp going up by 1 and another going down by 1 would leave the sum as it was.
uint64_t Scrambled(uint64_t value) {
    value *= 0x9e3779b97f4a7c15;
    return (value ^ value >> 32) * 0xbf58476d1ce4e5b9;
}

/// Raises the texels whose centres a triangle covers to its height, which is in z.
void Raise(std::span<float> heights, Vec3 a, Vec3 b, Vec3 c) {
    // Half a texel is added because centres count: a low edge at 2.3 gives column 2, whose centre
    // is 2.5, and one at 2.7 gives column 3. `end` is found in the same way and is excluded.
    const Vec2 low = glm::max(glm::min(Vec2(a), glm::min(Vec2(b), Vec2(c))), 0.0f) + 0.5f;
    const Vec2 high = glm::min(glm::max(Vec2(a), glm::max(Vec2(b), Vec2(c))), float{Padded}) + 0.5f;
    if (!(low.x < high.x && low.y < high.y)) return;
    const IVec2 first(low), end(high);
    const Vec3 ab = b - a, ac = c - a;
    const float doubleArea = ab.x * ac.y - ab.y * ac.x;
    // Seen edge on, a triangle covers nothing, and the weights below would divide by zero.
    if (doubleArea == 0) return;

    // The weights of b and c, as they change with x and with y.
    const Vec2 alongX = Vec2(ac.y, -ab.y) / doubleArea;
    const Vec2 alongY = Vec2(-ac.x, ab.x) / doubleArea;
    constexpr float Slack = 1e-4f;
    for (int y = first.y; y < end.y; ++y) {
        Vec2 weights =
            alongX * (static_cast<float>(first.x) + 0.5f - a.x) + alongY * (static_cast<float>(y) + 0.5f - a.y);
        for (int x = first.x; x < end.x; ++x, weights += alongX) {
            // The slack lets both triangles at a shared edge claim its texels, so that rounding
            // leaves no gap. Covering a texel twice is harmless, as the greater height wins.
            if (weights.x < -Slack || weights.y < -Slack || weights.x + weights.y > 1 + Slack) continue;
            float& height = heights[y * Padded + x];
            height = std::max(height, a.z + ab.z * weights.x + ac.z * weights.y);
        }
    }
}

/// Blurs along one direction: from a padded square into `rows` rows of a tile's width.
void Blur(const float* from, size_t fromWidth, size_t step, float* to, size_t rows) {
    for (size_t row = 0; row < rows; ++row, from += fromWidth, to += TileTexels) {
        for (size_t x = 0; x < TileTexels; ++x) {
            const float* at = from + x;
            // The weights add up to 1, so even areas keep their value. Five samples are read from
            // `at` onwards, which centres the result on `x + 2` and so takes off the margin on
            // that side. `step` is 1 to blur across and the width of a row to blur down.
            to[x] = (at[0] + at[4 * step]) * 0.11f + (at[step] + at[3 * step]) * 0.24f + at[2 * step] * 0.30f;
        }
    }
}

}  // namespace

// `darkest` starts at 0, less than `LitThroughout` ever asks for, so a block not yet drawn never
// counts as lit.
ShadowMap::ShadowMap(WeakCache<Mesh, FaceIndex>& faces)
    : faces(faces),
      heights(Padded * Padded),
      scratch(Padded * TileTexels),
      darkest(static_cast<size_t>(BlocksAcross * BlocksAcross), 0.0f) {
    gl::BindTexture(0, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R16F, MapTexels, MapTexels);
    // Repeating lets a texel's position in the world, divided by the map's size, find its slot
    // without any offset.
    gl::SetSampling(GL_REPEAT);
}

void ShadowMap::Update(const View& view, std::span<const Surface> surfaces) {
    towardsSun = view.lighting.towardsSun;
    // Keeps shadows from growing without end, and the next line from dividing by zero.
    towardsSun.y = std::max(towardsSun.y, LowestSun);
    const Vec2 slant = Vec2(towardsSun.x, towardsSun.z) / -towardsSun.y * TexelsPerUnit;
    // All points on one beam get the same texel, and z keeps the height. With the sun towards
    // (0.6, 0.8, 0) the slant is -15 texels for each unit of height, so a point 2 above x = 0
    // lands on texel -30, which is x = -1.5 on the ground, just where its shadow falls.
    worldToTexel = {Vec4(TexelsPerUnit, 0, 0, 0), Vec4(slant, 1, 0), Vec4(0, TexelsPerUnit, 0, 0), Vec4(0, 0, 0, 1)};

    const TileRange range = TilesInView(view);
    ForEachPlace(range.first, range.last, [&](IVec2 place) {
        Tile& tile = TileAt(place);
        tile.place = place;
        // The sum starts from the sun's slant, so that a moving sun makes even tiles without
        // casters stale.
        tile.stamp = std::bit_cast<uint64_t>(std::array{slant.x, slant.y});
        tile.casters.clear();
    });
    SortIntoTiles(surfaces, range);

    std::vector<Tile*> stale;
    ForEachPlace(range.first, range.last, [&](IVec2 place) {
        Tile& tile = TileAt(place);
        // The slot still holds the picture of another place, which would be plainly wrong here, so
        // this cannot wait for a turn. Drawing also brings the stamp up to date, so the tile is
        // not stale below.
        if (tile.drawnPlace != place) Draw(tile);
        if (tile.drawnStamp != tile.stamp) stale.push_back(&tile);
    });
    // In a run of frames the stale tiles take turns. A frame that stands alone has no later one to wait for.
    if (std::exchange(lastFrame, Time::FrameCount()) + 1 == Time::FrameCount() && stale.size() > RedrawsPerFrame) {
        // The longest waiting go first. A tile left out keeps its old stamp and is found stale
        // again in the next frame, so five lasting ones all get a turn within three frames.
        std::ranges::sort(stale, {}, &Tile::drawnFrame);
        stale.resize(RedrawsPerFrame);
    }
    for (Tile* tile : stale) Draw(*tile);
}

Mat4 ShadowMap::WorldToMap() const {
    const Vec3 scale(Vec2(1.0f / MapTexels), ExponentPerUnit);
    return glm::scale(glm::translate(Mat4(1), {0, 0, LowestExponent}), scale) * worldToTexel;
}

// False may also mean that it was too costly or impossible to tell; only true is a promise.
bool ShadowMap::LitThroughout(Vec3 a, Vec3 b, Vec3 c) const {
    const Vec3 ta(worldToTexel * Vec4(a, 1)), tb(worldToTexel * Vec4(b, 1)), tc(worldToTexel * Vec4(c, 1));
    // A lookup blends the two texels on either side of its point, across and down.
    const Vec2 low = glm::floor(glm::min(Vec2(ta), glm::min(Vec2(tb), Vec2(tc))) - 0.5f);
    const Vec2 high = glm::floor(glm::max(Vec2(ta), glm::max(Vec2(tb), Vec2(tc))) + 0.5f);
    constexpr float Farthest = 1e6f;
    // Put as a negation so that a NaN fails as well. Only then may the values be turned into
    // integers.
    if (!(glm::all(glm::greaterThan(low, Vec2(-Farthest))) && glm::all(glm::lessThan(high, Vec2(Farthest))))) {
        return false;
    }
    const IVec2 first(glm::floor(low / float{BlockTexels})), last(glm::floor(high / float{BlockTexels}));
    if (glm::any(glm::greaterThanEqual(last - first, IVec2(MostBlocksSeen)))) return false;

    // The lowest corner meets the beam lowest, and so has the least of the sun.
    const float lowest = std::min(ta.z, std::min(tb.z, tc.z));
    const float exponent = std::clamp(LowestExponent + ExponentPerUnit * lowest, LowestExponent, HighestExponent);
    // With room for the half floats of the texture, and for the rounding of the lookup's blend.
    constexpr float Room = 1.01f;
    // The shader's share of the sun is the map's value times 2^exponent times the slack. It is
    // full once the value reaches 2^-exponent / slack.
    const float darkestLit = std::exp2(-exponent) * Room / Slack;
    for (int y = first.y; y <= last.y; ++y) {
        // The mask wraps negative blocks too, which needs a power of two: with 8 across, block -1
        // is found at 7.
        const float* row = &darkest[static_cast<size_t>((y & (BlocksAcross - 1)) * BlocksAcross)];
        for (int x = first.x; x <= last.x; ++x) {
            if (row[x & (BlocksAcross - 1)] < darkestLit) return false;
        }
    }
    return true;
}

ShadowMap::Tile& ShadowMap::TileAt(IVec2 place) {
    // Places `TilesAcross` apart share a slot: with 8 across, 3, 11 and -5 all use slot 3. A range
    // must therefore never be wider than that.
    const IVec2 slot = place & (TilesAcross - 1);
    return tiles[slot.y * TilesAcross + slot.x];
}

ShadowMap::TileRange ShadowMap::TilesInView(const View& view) const {
    const Mat4 clipToWorld = glm::inverse(view.worldToClip);
    // The texel of the point where the line of sight through a place of the screen comes down to a height.
    const auto texelSeen = [&](Vec2 screen, float height, float farthest) {
        const Vec4 near = clipToWorld * Vec4(screen, -1, 1), far = clipToWorld * Vec4(screen, 1, 1);
        const Vec3 from = Vec3(near) / near.w, to = Vec3(far) / far.w;
        // A line of sight that does not descend never meets the height, so its far end is taken.
        const Vec3 met = from.y > to.y ? Lerp(from, to, (from.y - height) / (from.y - to.y)) : to;
        return Vec3(worldToTexel * Vec4(MoveTowards(from, met, farthest), 1));
    };
    const Vec3 focus = texelSeen(Vec2(0), 0, FarthestFocus);
    Bounds seen{focus, focus};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        // Both the ground and the ceiling are tried, as what is seen at a corner may lie at any
        // height between them.
        for (const float height : {0.0f, Ceiling}) seen = Including(seen, texelSeen(corner, height, INFINITY));
    }
    // Starts where the view starts, but no more than half the map before the focus, so a distant
    // horizon cannot draw the tiles away from what is looked at. With 8 across, the focus in tile
    // 10 and tiles 2 to 30 seen, the range is 6 to 13.
    const IVec2 first = glm::max(TileOf(Vec2(seen.min) - 1.0f), TileOf(focus) - TilesAcross / 2);
    return {first, glm::min(TileOf(Vec2(seen.max) + 1.0f), first + TilesAcross - 1)};
}

void ShadowMap::SortIntoTiles(std::span<const Surface> surfaces, const TileRange& range) {
    for (const Surface& surface : surfaces) {
        if (surface.shadow != Shadow::Cast || surface.bounds.max.y < LowestCaster || surface.Blended()) continue;
        const Bounds reach = surface.bounds.Transformed(worldToTexel);
        // The blur carries a caster just outside a tile over its edge, so the tile must know of
        // it.
        const IVec2 first = glm::max(TileOf(Vec2(reach.min) - float{Margin}), range.first);
        const IVec2 last = glm::min(TileOf(Vec2(reach.max) + float{Margin}), range.last);
        ForEachPlace(first, last, [&](IVec2 place) {
            Tile& tile = TileAt(place);
            tile.stamp += Scrambled(surface.stamp);
            tile.casters.push_back(&surface);
        });
    }
}

void ShadowMap::Draw(Tile& tile) {
    tile.drawnPlace = tile.place;
    tile.drawnStamp = tile.stamp;
    tile.drawnFrame = Time::FrameCount();

    // Puts the tile's first texel at `Margin`, which leaves room for the neighbours' texels on
    // each side.
    const Mat4 worldToTile = glm::translate(Mat4(1), Vec3(Margin - tile.place * TileTexels, 0)) * worldToTexel;
    const Mat4 worldToClip =
        glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(Vec2(2.0f / Padded), 0)) * worldToTile;
    std::ranges::fill(heights, 0.0f);
    for (const Surface* caster : tile.casters) {
        const Mesh& mesh = **caster->mesh;
        const Mat4 toTile = worldToTile * caster->matrix;
        const auto corner = [&](size_t i) { return Vec3(toTile * Vec4(mesh.vertices[mesh.indices[i]].position, 1)); };
        faces[*caster->mesh].ForEachSeen(caster->matrix, worldToClip, Vec4(towardsSun, 0),
                                         [&](size_t i) { Raise(heights, corner(i), corner(i + 1), corner(i + 2)); });
    }

    const float open = std::exp2(-LowestExponent);
    // Each texel becomes 2^-(exponent of its height), so the shader's product is 2^(receiver's
    // exponent - caster's exponent): 1 or more at the caster's height and above, and falling
    // quickly below it. Unlike plain heights, these values can be blurred and blended into soft
    // edges. A height of 0 means that nothing was drawn there.
    for (float& texel : heights)
        texel = texel > 0 ? open * std::exp2(-ExponentPerUnit * std::min(texel, Ceiling)) : open;
    // The first pass keeps the padded rows, which the second needs above and below. After it,
    // `heights` holds rows of a tile's width only.
    Blur(heights.data(), Padded, 1, scratch.data(), Padded);
    Blur(scratch.data(), TileTexels, TileTexels, heights.data(), TileTexels);

    const IVec2 corner = (tile.place & (TilesAcross - 1)) * TileTexels;
    for (int y = 0; y < TileTexels; y += BlockTexels) {
        for (int x = 0; x < TileTexels; x += BlockTexels) {
            // Taken after the blur, from the values that are uploaded, so that `LitThroughout`
            // agrees with what the shader reads.
            float least = INFINITY;
            for (int row = y; row < y + BlockTexels; ++row) {
                const float* texel = &heights[static_cast<size_t>(row * TileTexels + x)];
                least = std::min(least, *std::min_element(texel, texel + BlockTexels));
            }
            const IVec2 block = (corner + IVec2(x, y)) / BlockTexels;
            darkest[static_cast<size_t>(block.y * BlocksAcross + block.x)] = least;
        }
    }
    gl::BindTexture(0, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, TileTexels, TileTexels, GL_RED, GL_FLOAT, heights.data());
}

}  // namespace engine
