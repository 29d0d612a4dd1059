#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Animator;

/// A joint's change from the pose it was assembled in.
struct JointPose {
    Vec3 offset{0};
    Vec3 euler{0};
    Vec3 scale{1};
};

struct AnimationState {
    std::string name;
    /// Sets the joints, which come in at rest and in the controller's order, for a time since the state began.
    std::function<void(float time, std::span<JointPose> joints)> pose;
    /// A looping state holds while this is true; left empty, it always is. Asked again only after a parameter changed.
    std::function<bool(const Animator&)> when;
    /// Makes it a one-shot state, which this trigger plays for `seconds` over the looping one.
    std::string trigger;
    float seconds = 0;
    /// A float parameter that multiplies the state's pace.
    std::string speedParameter;
};

/// Shared by all the animators of one kind of model.
struct AnimatorController {
    /// Names of objects under the animator's; an empty name is its own object. A model may lack some.
    std::vector<std::string> joints;
    /// The first looping state that holds is played.
    std::vector<AnimationState> states;
    float blendSeconds = 0.15f;
};
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// Poses a model from named parameters, blending from one state to the next. Any name may be set, and is false or 0
/// until then. Parameters return to that when the object is hidden.
class Animator final : public Component {
public:
    void SetController(AnimatorControllerPtr value);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Ignored while the object is hidden.
    void SetTrigger(std::string_view name);
    /// The name of the state being played; empty when there is none.
    std::string_view CurrentState() const;

    /// The engine's step. It chooses the states, and poses only the animators that move their own object.
    static void AdvanceAll(float seconds);
    /// Poses the joints of the others, which carry nothing but looks. Call it before drawing.
    static void PoseAll();

private:
    struct Parameter {
        std::string name;
        float value = 0;
    };
    struct Change {
        Vec3 offset{0};
        Quat turn = NoRotation;
        Vec3 scale{1};
    };
    struct Joint {
        Ref<Object> object;
        Vec3 restPosition{0};
        Quat restRotation = NoRotation;
        Vec3 restScale{1};
        Change shown;
        Change blendStart;

        void Show(const Change& change);
    };

    void OnEnable() override;
    void OnDisable() override;

    void FindJoints();
    void Rewind();
    void Advance(float seconds);
    const AnimationState* ChooseLoop() const;
    void Play(const AnimationState* next);
    void Pose();

    AnimatorControllerPtr controller;
    std::vector<Parameter> parameters;
    std::vector<Joint> joints;
    const AnimationState* state = nullptr;
    const AnimationState* triggered = nullptr;
    float time = 0;
    float pace = 1;
    float blendLeft = 0;
    bool parametersChanged = true;
    bool fresh = true;  ///< Its first state begins without a blend.
    bool poseStale = false;
    bool movesOwner = false;
};

}  // namespace engine
