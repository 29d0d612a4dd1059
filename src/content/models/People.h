#pragma once

#include <string_view>
#include <vector>

#include "content/Content.h"
#include "engine/animation/Animator.h"

// People are about 1.8 tall and face +z. The root of each has an `Animator` that knows every parameter the game sets
// for its role. Those who carry hold their hands at `CarryPoint`; those who sit stay on y = 0 over the middle of a
// chair, and the pose lifts them onto the seat. Those who lie are centred on their origin, with the head towards -z.
// Joints are posed only when a frame is drawn, so nothing but looks may hang on them.
namespace content {

inline const Vec3 CarryPoint{0, 0.85f, 0.66f};

inline constexpr int CustomerLookCount = 16;
Ref<Object> MakeCustomerModel(int look);

/// The object of every person that accessories are put on, at its origin.
inline constexpr std::string_view HeadName = "Head";
/// They suit every customer. Some are bare objects, so that not everybody wears one.
std::vector<Template> AccessoryModels();

enum class Job { Receptionist, Cashier, Cleaner, BarCleaner };
Ref<Object> MakeStaffModel(Job job, Theme theme);
Ref<Object> MakeCourierModel();
Ref<Object> MakeInvestorModel();

/// The shop's catalogue names these. An unknown name gives an empty template.
Template SkinModel(std::string_view name);
/// With an `Animator` for the triggers "Run" and "Idle A".
Template PetModel(std::string_view name);

inline constexpr float SkateboardHeight = 0.22f;
/// Under the player's feet.
Ref<Object> MakeSkateboardModel();
/// A ring on the water around a swimmer.
Ref<Object> MakeFoamModel();
/// Lies flat and points along +z, starting a step away from its origin.
Ref<Object> MakeGuideArrowModel();

}  // namespace content
