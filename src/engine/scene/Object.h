#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

/// Whether a search looks at objects that are not active in the hierarchy.
enum class Hidden { Skip, Include };
/// Which pose an object keeps when it changes parent.
enum class Keep { World, Local };

/// A node of the scene: a name, a tag, a transform, components and children.
///
/// A new object is dormant. It and everything under it can be given components and wired without any hook running,
/// and it wakes when it is put into the world (`SetParent`, `Instantiate`). Hooks run inside the call that causes them.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;

    /// A dormant object. One that is never put into the world goes with the scene.
    static Ref<Object> Create(std::string name);
    /// As awake or dormant as this object is.
    Ref<Object> AddChild(std::string childName, Vec3 at = Vec3(0));
    /// Takes `child` under this object with its local pose, and answers it: for assembling.
    Ref<Object> Attach(Ref<Object> child);
    Ref<Object> Attach(Ref<Object> child, Vec3 at, float yaw = 0);
    ~Object() override;

    // Visibility

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    /// Moves it to the top of the tree, among the objects that outlive scenes.
    void MakePersistent();

    // Hierarchy

    /// Empty at the top of the tree.
    Ref<Object> Parent() const;
    /// An empty parent means the top of the scene.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when out of range.
    Ref<Object> Child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Object>> Children() const;
    /// A direct child, hidden or not, or empty.
    Ref<Object> FindChild(std::string_view childName) const;
    /// Depth first, hidden or not, or empty.
    Ref<Object> FindDescendant(std::string_view descendantName) const;
    /// Also true of the object itself.
    bool IsUnder(Ref<Object> ancestor) const;
    /// Later siblings are drawn over earlier ones in a canvas.
    void SetSiblingIndex(int index);

    // Transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Pose().matrix[3]; }
    Quat Rotation() const { return Pose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales up the tree, ignoring any shear.
    Vec3 WorldScale() const { return Pose().scale; }
    const Mat4& WorldMatrix() const { return Pose().matrix; }
    /// Changes whenever the world pose may have: lets a system skip what stood still.
    uint32_t PoseVersion() const { return Pose().version; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * AxisZ; }
    Vec3 Right() const { return Rotation() * AxisX; }
    Vec3 Up() const { return Rotation() * AxisY; }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Does nothing when the point is its own position.
    void LookAt(Vec3 point, Vec3 up = AxisY);
    /// About an axis of its own space.
    void Rotate(Vec3 axis, float degrees) {
        SetLocalRotation(glm::normalize(localRotation * AngleAxis(degrees, axis)));
    }

    // Components. `T` may be an interface. Searches use dynamic casts: keep the answer rather than ask every frame.

    /// On an awake object the create and enable hooks run before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> link = component.get();
        Adopt(std::move(component));
        return link;
    }

    template <class T>
    Ref<T> Get() const {
        return Cast<T>(FindComponent(&Is<T>));
    }
    /// This object first, then its ancestors, hidden or not.
    template <class T>
    Ref<T> GetInParent() const {
        for (const Object* object = this; object; object = object->parent) {
            if (const Ref<T> found = object->Get<T>()) return found;
        }
        return {};
    }
    /// This object first, hidden or not, then its descendants in tree order.
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        const auto found = Collect(&Is<T>, hidden, 1);
        return found.empty() ? Ref<T>() : Cast<T>(found.front());
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const {
        std::vector<Ref<T>> all;
        for (const Ref<Component>& component : Collect(&Is<T>, hidden, SIZE_MAX)) all.push_back(Cast<T>(component));
        return all;
    }

    /// For the engine's own walks over the tree, during which the tree must not change.
    const std::vector<std::unique_ptr<Object>>& RawChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& RawComponents() const { return components; }

private:
    friend class World;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = NoRotation;
        Vec3 scale{1};
        uint32_t version = 0;
    };
    using Matcher = bool (*)(const Component&);

    // The component type is a parameter only so that it need not be complete here.
    template <class T, class C = Component>
    static bool Is([[maybe_unused]] const C& component) {
        if constexpr (std::same_as<T, C>) {
            return true;
        } else {
            return dynamic_cast<const T*>(&component) != nullptr;
        }
    }
    template <class T, class C>
    static Ref<T> Cast(Ref<C> component) {
        return component.template As<T>();
    }

    explicit Object(std::string name);

    const WorldPose& Pose() const {
        if (poseStale) RefreshPose();
        return world;
    }
    void RefreshPose() const;
    void MarkPoseStale();
    void MoveUnder(Object& newParent, Keep keep);
    std::unique_ptr<Object> Release(const Object& child);
    void RefreshActivity();
    void SpreadActivity(bool parentActive, std::vector<Ref<Component>>& affected);
    void Adopt(std::unique_ptr<Component> component);
    Ref<Component> FindComponent(Matcher matches) const;
    std::vector<Ref<Component>> Collect(Matcher matches, Hidden hidden, size_t limit) const;
    void CollectInto(std::vector<Ref<Component>>& found, Matcher matches, Hidden hidden, size_t limit) const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool poseStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = false;
};

/// Assembles a new dormant object, with its components wired, each time it is called.
using Template = std::function<Ref<Object>()>;

/// Makes a copy and wakes it: under `parent`, or at the top of the scene, with the template's own local pose.
/// Throws on an empty template.
Ref<Object> Instantiate(const Template& source, Ref<Object> parent = {});
/// The same at a world pose, which is set before any hook runs.
Ref<Object> Instantiate(const Template& source, Vec3 position, Quat rotation = NoRotation, Ref<Object> parent = {});
/// An empty, awake object at the top of the scene.
Ref<Object> Spawn(std::string name);

/// Destroys it, with everything under it, at the end of the frame in which `delay` scaled seconds have passed.
/// Until then it lives on as before. An empty link is ignored.
void Destroy(Ref<Object> object, float delay = 0);

}  // namespace engine
