/*
 * Keeps the tree of objects, in which a parent owns its children and a child points back without
 * owning. Two things are inherited down the tree: activity is spread at once, by
 * `RefreshActivity`, whereas a changed pose only marks the subtree stale until `RefreshPose` works
 * it out. Objects are made under the World's dormant root, and `MoveUnder` then carries them to
 * their place, settling the pose before the activity, so that hooks meet an object already in
 * position.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

/// Nothing can be recovered from an axis that is scaled to nothing, so there the value stays.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-6f) value[axis] /= scale[axis];
    }
    return value;
}

Ref<Object> Assemble(const Template& source) {
    if (!source) throw Error("Instantiated an empty template");
    return source();
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name) { return World::DormantRoot().AddChild(std::move(name)); }

Ref<Object> Object::AddChild(std::string childName, Vec3 at) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.localPosition = at;
    child.activeInHierarchy = activeInHierarchy;
    return &child;
}

Ref<Object> Object::Attach(Ref<Object> child) {
    child->MoveUnder(*this, Keep::Local);
    return child;
}

// Turns the child about the parent's vertical axis, on top of the rotation it already has. The
// pose is set before the move, which keeps local values.
Ref<Object> Object::Attach(Ref<Object> child, Vec3 at, float yaw) {
    child->SetLocalPosition(at);
    child->SetLocalRotation(AngleAxis(yaw, AxisY) * child->localRotation);
    return Attach(child);
}

void Object::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

void Object::MakePersistent() { MoveUnder(World::PersistentRoot(), Keep::World); }

void Object::RefreshActivity() {
    // Every flag is set before any hook runs, so that a hook sees the whole change and may make further ones.
    std::vector<Ref<Component>> affected;
    SpreadActivity(!parent || parent->activeInHierarchy, affected);
    for (const Ref<Component>& component : affected) {
        if (component) World::Synchronize(*component);
    }
}

void Object::SpreadActivity(bool parentActive, std::vector<Ref<Component>>& affected) {
    const bool active = parentActive && activeSelf;
    // Below an object whose flag stays the same nothing changes either: hiding the parent of an
    // already hidden child leaves that child's whole subtree untouched.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(active, affected);
}

Ref<Object> Object::Parent() const { return parent && parent->parent ? parent : nullptr; }

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    MoveUnder(newParent ? *newParent : World::SceneRoot(), keep);
}

void Object::MoveUnder(Object& newParent, Keep keep) {
    if (&newParent == parent) return;
    // Tested before anything is changed. `IsUnder` counts the object itself, so this also refuses
    // to make an object its own parent.
    if (newParent.IsUnder(this)) throw Error(fmt::format("Cannot put \"{}\" under itself", name));

    const WorldPose before = Pose();
    newParent.children.push_back(parent->Release(*this));
    parent = &newParent;
    // Needed even when the local values are kept, because the pose above them is another one now.
    MarkPoseStale();
    if (keep == Keep::World) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        SetLocalScale(Unscaled(before.scale, parent->WorldScale()));
    }
    UISystem::AnchorUnder(*this, parent, keep);
    RefreshActivity();
}

// `child` must be in the list. Its `parent` still points here afterwards, and the caller has to
// give the returned pointer a new place, or the child dies with it.
std::unique_ptr<Object> Object::Release(const Object& child) {
    // From the back: what leaves is mostly what came last.
    const auto place = std::find_if(children.rbegin(), children.rend(), [&](auto& c) { return c.get() == &child; });
    std::unique_ptr<Object> released = std::move(*place);
    children.erase(std::prev(place.base()));
    return released;
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error(fmt::format("\"{}\" has no child {}", name, index));
    return children[static_cast<size_t>(index)].get();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> all;
    all.reserve(children.size());
    for (const auto& child : children) all.emplace_back(child.get());
    return all;
}

Ref<Object> Object::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Object::name);
    return found != children.end() ? found->get() : nullptr;
}

Ref<Object> Object::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        // Each child's whole subtree is searched before the next child, so a grandchild under the
        // first child is found ahead of a second child of the same name.
        if (child->name == descendantName) return child.get();
        if (const Ref<Object> found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

bool Object::IsUnder(Ref<Object> ancestor) const {
    for (const Object* object = this; object; object = object->parent) {
        if (object == ancestor.OrNull()) return true;
    }
    return false;
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = parent->Release(*this);
    // The count is taken after the release: of three siblings two are left, so an index of 9
    // becomes 2, the end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation, rotation) != rotation) MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkPoseStale();
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

// Undoes, from the root downwards, the position, rotation and scale of each object. Directly under
// a root, with position (1, 0, 0), scale 2 and no rotation, the point (5, 0, 0) becomes (2, 0, 0).
// A root's own pose is not undone, so this relies on roots staying at the origin, unturned and
// unscaled.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
    if (!parent) return worldPoint;
    return Unscaled(glm::conjugate(localRotation) * (parent->ToLocal(worldPoint) - localPosition), localScale);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

void Object::MarkPoseStale() {
    // A stale object has only stale descendants.
    if (std::exchange(poseStale, true)) return;
    for (const auto& child : children) child->MarkPoseStale();
}

void Object::RefreshPose() const {
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    world.matrix = {Vec4(turn[0] * localScale.x, 0), Vec4(turn[1] * localScale.y, 0), Vec4(turn[2] * localScale.z, 0),
                    Vec4(localPosition, 1)};
    world.rotation = localRotation;
    world.scale = localScale;
    if (parent) {
        // Brings the ancestors up to date first, so no fresh object sits below a stale one; the
        // early return in `MarkPoseStale` relies on that.
        const WorldPose& above = parent->Pose();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * localRotation;
        world.scale *= above.scale;
    }
    ++world.version;
    poseStale = false;
}

void Object::Adopt(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Unset while the constructor ran. It has to be there before `Synchronize`, whose hooks may
    // use it.
    added.owner = this;
    UISystem::NoteAdded(added);
    World::Synchronize(added);
}

Ref<Component> Object::FindComponent(Matcher matches) const {
    for (const auto& component : components) {
        if (matches(*component)) return component.get();
    }
    return {};
}

std::vector<Ref<Component>> Object::Collect(Matcher matches, Hidden hidden, size_t limit) const {
    std::vector<Ref<Component>> found;
    CollectInto(found, matches, hidden, limit);
    return found;
}

void Object::CollectInto(std::vector<Ref<Component>>& found, Matcher matches, Hidden hidden, size_t limit) const {
    for (const auto& component : components) {
        if (found.size() < limit && matches(*component)) found.emplace_back(component.get());
    }
    for (const auto& child : children) {
        if (found.size() >= limit) return;
        // Asks for the child's own flag and not `activeInHierarchy`, so a search from a hidden
        // object still finds what lies under it.
        if (child->activeSelf || hidden == Hidden::Include) child->CollectInto(found, matches, hidden, limit);
    }
}

Ref<Object> Instantiate(const Template& source, Ref<Object> parent) {
    const Ref<Object> copy = Assemble(source);
    copy->SetParent(parent, Keep::Local);
    return copy;
}

Ref<Object> Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<Object> parent) {
    const Ref<Object> copy = Assemble(source);
    // Converted before the move, so that the hooks which `SetParent` sets off already see the
    // final pose.
    copy->SetLocalPosition(parent ? parent->ToLocal(position) : position);
    copy->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
    UISystem::AnchorUnder(*copy, parent.OrNull(), Keep::World);
    copy->SetParent(parent, Keep::Local);
    return copy;
}

Ref<Object> Spawn(std::string name) {
    // `Create` alone would leave the object under the dormant root. The name is moved out, so this
    // template is good for one call.
    return Instantiate([&] { return Object::Create(std::move(name)); });
}

}  // namespace engine
