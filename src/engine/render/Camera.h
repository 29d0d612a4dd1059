#pragma once

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

struct CommandBuffer {
    std::string name;
    std::vector<DrawCommand> commands;
};

/// Looks along its object's +z.
class Camera final : public Component {
public:
    /// Vertical, on a 9:16 screen. A narrower screen keeps that width in view and sees more above and below.
    float fieldOfView = 60;
    float orthographicSize = 5;
    bool orthographic = false;
    /// Slides the picture across the screen without turning the camera, by shares of half the screen: (0, -0.2) puts
    /// what it looks at a tenth of the screen lower.
    Vec2 lensShift{0};
    float nearClip = 0.3f;
    float farClip = 200;
    Color background = Black;
    /// Drawn before the solid meshes.
    std::vector<CommandBuffer> beforeOpaque;

    /// When set, it draws into a picture of that size (`Sprite::FromCamera`) instead of the screen, in daylight.
    IVec2 pictureSize{0};
    /// When set, it sees only what is under this object, and no other camera sees that.
    Ref<Object> stage;

    /// The first enabled camera that draws to the screen, also before its hooks have run; may be empty.
    static Ref<Camera> Main();

    /// Screen pixels, and in z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Those that are active and enabled, in the order in which they became so.
    static const std::vector<Ref<Camera>>& Shown();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The sun, shining along its object's +z. The first enabled one lights the scene.
class Light final : public Tinted {
public:
    float intensity = 1;
    /// The light in the shade by day. As the intensity falls to 0 it turns into `nightAmbient`, and the sun into a
    /// moon.
    Color ambient{0.64f, 0.69f, 0.84f};
    Color nightAmbient{0.42f, 0.48f, 0.74f};

    /// May be empty.
    static Ref<Light> Sun();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
