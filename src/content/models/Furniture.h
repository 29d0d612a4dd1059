#pragma once

#include <string_view>

#include "content/Content.h"
#include "restaurant/customers/FoodType.h"

// The furniture of a dining room. The constants are what templates rely on to seat people and to place things on it.
namespace content {

inline constexpr float SeatHeight = 0.45f;
inline constexpr float TableHeight = 0.85f;
inline constexpr float CounterHeight = 1.0f;

/// Guests sit in rows of two, facing each other across the table's x axis.
inline constexpr float TableWidth = 1.4f;
inline constexpr float RowPitch = 1.15f;
/// From the table's middle to a chair's.
inline constexpr float ChairOffset = 1.15f;
constexpr int RowsFor(int places) { return (places + 1) / 2; }
constexpr float TableLength(int places) { return 0.25f + RowPitch * static_cast<float>(RowsFor(places)); }

/// `vipLevel` 0 is ordinary; 1 to 3 are ever more golden.
Ref<Object> MakeTableModel(Theme theme, int places, int vipLevel = 0);
/// Its sitter faces +z.
Ref<Object> MakeChairModel(Theme theme, int vipLevel = 0);
/// Lies under a table and its chairs, tagged `RugTag`. Inside its box, only corners of at most `WidestRugCorner` on
/// either side are bare.
Ref<Object> MakeRugModel(Theme theme, int places, int vipLevel = 0);
inline constexpr std::string_view RugTag = "Rug";
inline constexpr float WidestRugCorner = 0.95f;
/// The cloth of VIP furniture, from level 1.
Color VelvetOf(Theme theme, int vipLevel);

/// Both are 0.9 by 2.1, with the head end at +z, and are lain on at `SeatHeight`.
Ref<Object> MakeSunbedModel();
/// Its child "Cloth" swings about z.
Ref<Object> MakeHammockModel();
/// With a low side table at `SeatHeight`, 0.7 across, around its pole.
Ref<Object> MakeParasolModel();

/// A 1.8 by 2.2 cubicle, low enough to look into. The bowl's sitter is at (0, 0, 0.4), facing -z. It has no door.
Ref<Object> MakeToiletModel();
/// Hinged at its origin and reaching along +x; `width` by about 1.3.
Ref<Object> MakeDoorLeafModel(Theme theme, float width);
/// Two posts and an arch over an opening of that width along x.
Ref<Object> MakeDoorFrameModel(Theme theme, float width);

/// 3 by 1, with a till and a big model of its food. Staff stand behind it, at +z.
Ref<Object> MakeCounterModel(Theme theme, FoodType food);

/// A lone 1.2 by 1 till desk.
Ref<Object> MakeCashDeskModel(Theme theme);
/// 1.1 across and 1.2 tall. Its child "Lid" is hinged at the back and opens by a negative turn about its local x.
Ref<Object> MakeBinModel(Theme theme);
/// A 2.4 by 1.2 desk with a screen and a big arrow.
Ref<Object> MakeUpgradeDeskModel(Theme theme);
/// A mop, a bucket and a small wet-floor sign beside a resting place, leaving the origin itself free.
Ref<Object> MakeCleanerPostModel(Theme theme);
/// 2 by 4.2, heading along +z.
Ref<Object> MakeTaxiModel();
Ref<Object> MakeTaxiSignModel();

}  // namespace content
