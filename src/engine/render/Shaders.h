#pragma once

// Every fragment shader answers a premultiplied colour.
namespace engine::shaders {

/// Stands before both of a mesh's shaders.
inline constexpr const char* SunShare = R"(
uniform highp sampler2D shadowMap;

float SunShare(vec3 shadowAt) {
#ifdef SHADOWED
    float exponent = clamp(shadowAt.z, LOWEST_EXPONENT, HIGHEST_EXPONENT);
    return min(textureLod(shadowMap, shadowAt.xy, 0.0).r * exp2(exponent) * SHADOW_SLACK, 1.0);
#else
    return 1.0;
#endif
}
)";

/// Takes a `Vertex`, which is in the world unless INSTANCED; one without a normal is unlit. The light is worked out for
/// each vertex, and a fragment only decides how much of the sun reaches it; for FINE triangles, not even that.
/// Options: INSTANCED, SHADOWED, TEXTURED, BLENDED, MASKED, FINE.
inline constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
#ifdef INSTANCED
layout(location = 4) in mat4x3 model;
layout(location = 8) in vec4 tint;
#endif
uniform mat4 worldToClip, worldToShadow, worldToMask;
uniform vec3 towardsSun, towardsViewer, sun, ambient;
out vec3 inShade, sunlight, shadowAt;
out vec2 textureAt, maskAt;
out float opacity;

// What a face gets of the ambient light when it looks at the ground, which throws some back, warmed.
const vec3 Bounce = vec3(0.88, 0.80, 0.72);
// Faces turned to the viewer get this much more, so that the shaded side of a thing keeps its form.
const float Fill = 0.22;

void main() {
#ifdef INSTANCED
    vec4 world = vec4(model * vec4(position, 1.0), 1.0);
    vec3 n = mat3(cross(model[1], model[2]), cross(model[2], model[0]), cross(model[0], model[1])) * normal;
    vec4 paint = color * tint;
#else
    vec4 world = vec4(position, 1.0);
    vec3 n = normal;
    vec4 paint = color;
#endif
    gl_Position = worldToClip * world;
    bool lit = dot(n, n) > 0.0;
    n = lit ? normalize(n) : n;
    float fill = Fill * max(dot(n, towardsViewer), 0.0) * (1.0 - max(n.y, 0.0));
    inShade = paint.rgb * (lit ? ambient * (mix(Bounce, vec3(1.0), n.y * 0.5 + 0.5) + fill) : vec3(1.0));
    sunlight = paint.rgb * sun * max(dot(n, towardsSun), 0.0);
    shadowAt = (worldToShadow * world).xyz;
#ifdef FINE
    inShade += sunlight * SunShare(shadowAt);
#endif
    textureAt = uv;
    maskAt = (worldToMask * world).xy;
    opacity = paint.a;
}
)";

inline constexpr const char* MeshFragment = R"(
uniform sampler2D pattern, mask;
in vec3 inShade, sunlight, shadowAt;
in vec2 textureAt, maskAt;
in float opacity;
out vec4 result;

void main() {
    vec4 color = vec4(inShade, 1.0);
#ifndef FINE
    color.rgb += sunlight * SunShare(shadowAt);
#endif
#ifdef TEXTURED
    color *= texture(pattern, textureAt);
#endif
#ifdef MASKED
    color.a *= smoothstep(0.35, 0.65, texture(mask, maskAt).a);
#endif
#ifdef BLENDED
    color.a *= opacity;
    result = vec4(min(color.rgb, 1.0) * color.a, color.a);
#else
    result = vec4(color.rgb, 1.0);
#endif
}
)";

/// Takes a `UIVertex` and a premultiplied picture.
inline constexpr const char* SpriteVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
uniform mat4 toClip;
out vec2 pictureAt;
out vec4 tint;
out float greyness;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    pictureAt = uv;
    tint = vec4(color.rgb * color.a, color.a);
    greyness = grey;
}
)";

inline constexpr const char* SpriteFragment = R"(
uniform sampler2D picture;
in vec2 pictureAt;
in vec4 tint;
in float greyness;
out vec4 result;

void main() {
    vec4 color = texture(picture, pictureAt) * tint;
    result = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), greyness), color.a);
}
)";

}  // namespace engine::shaders
