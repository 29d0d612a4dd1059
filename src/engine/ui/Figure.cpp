/*
 * Describes flat shapes as signed distance functions, negative inside and positive outside, each
 * with a box from min to max around it. Strokes such as arcs, paths and dashes start as the
 * distance to a thin line and get their width from Grown, which also rounds their ends. The
 * combining methods wrap copies of the functions they are given, so a new figure does not depend
 * on the life of those it was made from.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/Painter.h"

namespace engine {
namespace {

// Stands for nothing being near. DistanceToPath compares it with squared distances, so there it
// means about 31623 units.
constexpr float Far = 1e9f;

// 0 degrees points to negative y and 90 to positive x.
Vec2 Heading(float degrees) { return {std::sin(glm::radians(degrees)), -std::cos(glm::radians(degrees))}; }

// Takes the cosine and sine of the angle, so that one pair serves many points. Negating the sine
// turns back.
Vec2 Turned(Vec2 v, Vec2 cosSin) { return {v.x * cosSin.x - v.y * cosSin.y, v.x * cosSin.y + v.y * cosSin.x}; }

float SquaredDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 span = b - a;
    // The clamp holds the nearest point within the segment. For p = (12, 5) and a segment from (0,
    // 0) to (10, 0), the ratio 1.2 becomes 1 and leaves (2, 5), squared 29.
    const Vec2 away = p - a - span * Clamp01(glm::dot(p - a, span) / glm::dot(span, span));
    return glm::dot(away, away);
}

float DistanceToPath(Vec2 p, const std::vector<Vec2>& points) {
    float nearest = Far;
    for (size_t i = 1; i < points.size(); ++i) {
        nearest = std::min(nearest, SquaredDistanceToSegment(p, points[i - 1], points[i]));
    }
    return std::sqrt(nearest);
}

// Counts how often a ray from p towards positive x crosses the loop; an odd count is inside. The
// loop must repeat its first corner at the end.
bool Encloses(const std::vector<Vec2>& loop, Vec2 p) {
    bool inside = false;
    for (size_t i = 1; i < loop.size(); ++i) {
        const Vec2 a = loop[i - 1];
        const Vec2 b = loop[i];
        // Comparing both ends with the same strict test counts a corner at p's height once when
        // the loop passes through it. It also skips level edges, so the division never meets a
        // zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside;
}

std::pair<Vec2, Vec2> Extent(const std::vector<Vec2>& points) {
    // Starts from a point of the list, as starting from zero would pull the origin into the box.
    Vec2 min = points.empty() ? Vec2(0) : points.front();
    Vec2 max = min;
    for (const Vec2& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max};
}

/// Along a side that reaches from -half to half and has a gap at each end: how far `at` is from the nearest dash.
float DistanceToDashes(float at, float half, float dash, float gap) {
    // Fits a whole number of dashes by stretching them and keeping the gap. With half 50, dash 10
    // and gap 5, 95 / 15 rounds to 6, the period is 15.83 and each dash 10.83, the first from -45
    // to -34.17.
    const float count = std::round((2 * half - gap) / (dash + gap));
    if (count < 1) return Far;
    const float period = (2 * half - gap) / count;
    const float first = -half + (gap + period) / 2;
    const float nearest = first + period * std::clamp(std::round((at - first) / period), 0.f, count - 1);
    return std::max(std::abs(at - nearest) - std::max(period - gap, 0.f) / 2, 0.f);
}

}  // namespace

Figure Figure::RoundedRect(Vec2 center, Vec2 size, float radius) {
    const Vec2 half = size * 0.5f;
    // A radius beyond the shorter half side is cut: 30 on a 100 by 20 rectangle becomes 10, which
    // gives round ends.
    radius = std::min({radius, half.x, half.y});
    return {center - half, center + half, [=](Vec2 p) {
                // Symmetry folds the four corners into one, and q is measured from the centre of
                // its arc. At the centre of a 100 by 40 rectangle with radius 10, q is (-40, -10)
                // and the result -20, the way to the nearest side.
                const Vec2 q = glm::abs(p - center) - half + radius;
                return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
            }};
}

Figure Figure::Circle(Vec2 center, float radius) {
    return {center - radius, center + radius, [=](Vec2 p) { return glm::distance(p, center) - radius; }};
}

Figure Figure::Ellipse(Vec2 center, Vec2 radii) {
    // Exact at the edge, and close enough away from it.
    return {center - radii, center + radii, [=](Vec2 p) {
                // `level` is 1 on the edge; its excess over 1, divided by its steepness there,
                // estimates the distance. With radii (20, 10) the point (30, 0) gives 1.5 * 0.5 /
                // 0.075 = 10. At the centre the slope is 0 and the shorter radius is used.
                const float level = glm::length((p - center) / radii);
                const float slope = glm::length((p - center) / (radii * radii));
                return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
            }};
}

Figure Figure::Ring(Vec2 center, float radius, float width) { return Circle(center, radius).Outline(width); }

Figure Figure::Arc(Vec2 center, float radius, float width, float fromDegrees, float toDegrees) {
    const Vec2 middle = Heading((fromDegrees + toDegrees) / 2);
    // Cosine of half the sweep. The cap at 180 degrees makes sweeps of a full turn or more a
    // closed ring, where the cosine would otherwise rise again.
    const float reach = std::cos(glm::radians(std::min(std::abs(toDegrees - fromDegrees) / 2, 180.f)));
    const Vec2 start = Heading(fromDegrees) * radius;
    const Vec2 end = Heading(toDegrees) * radius;
    const Figure curve{center - radius, center + radius, [=](Vec2 p) {
                           p -= center;
                           const float out = glm::length(p);
                           // Tests the angle to the middle without an arctangent. Outside the
                           // sweep, one of the two ends is nearest.
                           if (glm::dot(p, middle) >= reach * out) return std::abs(out - radius);
                           return std::min(glm::distance(p, start), glm::distance(p, end));
                       }};
    return curve.Grown(width / 2);
}

Figure Figure::Line(Vec2 from, Vec2 to, float width) { return Path({from, to}, width); }

Figure Figure::Path(const std::vector<Vec2>& points, float width) {
    const auto [min, max] = Extent(points);
    return Figure(min, max, [points](Vec2 p) { return DistanceToPath(p, points); }).Grown(width / 2);
}

Figure Figure::Polygon(std::vector<Vec2> corners) {
    // Both DistanceToPath and Encloses read neighbouring pairs, so the closing side has to be in
    // the list.
    if (!corners.empty()) corners.push_back(corners.front());
    const auto [min, max] = Extent(corners);
    return {min, max, [corners](Vec2 p) { return DistanceToPath(p, corners) * (Encloses(corners, p) ? -1.f : 1.f); }};
}

Figure Figure::Star(Vec2 center, float outerRadius, float innerRadius, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Five points make ten corners 36 degrees apart, outer and inner in turn, the first
        // towards negative y.
        const float degrees = 180 * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(center + Heading(degrees) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return Polygon(std::move(corners));
}

Figure Figure::DashedOutline(Vec2 center, Vec2 size, float radius, float width, float dash, float gap) {
    const Figure frame = RoundedRect(center, size, radius);
    // Round ends reach half the width into the gap on either side.
    const float bareDash = std::max(dash - width, 0.f);
    // A dash of 10 and a gap of 5 at width 4 become 6 and 9 here; growing by 2 at each end
    // restores them.
    const float bareGap = gap + width;
    // Half the stretch of each side that carries dashes. What lies beyond it is drawn solid, so
    // the corners are always marked.
    const Vec2 side = glm::max(size * 0.5f - std::max(radius, dash / 2), 0.f);
    const Figure dashes{frame.min, frame.max, [=](Vec2 p) {
                            const Vec2 at = glm::abs(p - center);
                            const Vec2 inset = size * 0.5f - at;
                            // The smaller inset tells the nearer side; one that is near in y runs
                            // along x.
                            const int axis = inset.y < inset.x ? 0 : 1;
                            const float toCorner = std::max(side[axis] - at[axis], 0.f);
                            const float toDash = DistanceToDashes(at[axis], side[axis], bareDash, bareGap);
                            // Distance along the side and distance off the frame act as the legs
                            // of a right triangle: 3 and 4 give 5.
                            return glm::length(Vec2(std::min(toCorner, toDash), frame.distance(p)));
                        }};
    return dashes.Grown(width / 2);
}

Figure Figure::Grown(float amount) const {
    return {min - amount, max + amount, [=, base = distance](Vec2 p) { return base(p) - amount; }};
}

Figure Figure::Moved(Vec2 offset) const {
    return {min + offset, max + offset, [=, base = distance](Vec2 p) { return base(p - offset); }};
}

Figure Figure::Rotated(Vec2 about, float degrees) const {
    const Vec2 turn{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    std::vector<Vec2> corners{min, max, {min.x, max.y}, {max.x, min.y}};
    for (Vec2& corner : corners) corner = about + Turned(corner - about, turn);
    const auto [low, high] = Extent(corners);
    // Turns the point back instead of the shape forward.
    return {low, high, [=, base = distance](Vec2 p) { return base(about + Turned(p - about, {turn.x, -turn.y})); }};
}

Figure Figure::Outline(float width) const {
    // The band straddles the old edge, half the width on either side.
    return Figure(min, max, [base = distance](Vec2 p) { return std::abs(base(p)); }).Grown(width / 2);
}

Figure Figure::operator|(const Figure& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max),
            [a = distance, b = other.distance](Vec2 p) { return std::min(a(p), b(p)); }};
}

Figure Figure::operator&(const Figure& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max),
            [a = distance, b = other.distance](Vec2 p) { return std::max(a(p), b(p)); }};
}

Figure Figure::operator-(const Figure& other) const {
    // Negating the other distance swaps its inside and outside. Cutting away never reaches past
    // this figure's box, so the box stays.
    return {min, max, [a = distance, b = other.distance](Vec2 p) { return std::max(a(p), -b(p)); }};
}

}  // namespace engine
