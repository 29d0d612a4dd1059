#pragma once

namespace game {

/// Tells the items of one type apart, and is saved by number. `None` is the default skin, and no pet.
// clang-format off
enum class VersionName {
    None,
    Version1, Version2, Version3, Version4, Version5, Version6, Version7, Version8, Version9, Version10,
    Version11, Version12, Version13, Version14, Version15, Version16, Version17, Version18, Version19, Version20,
    Version21, Version22, Version23, Version24, Version25, Version26, Version27, Version28, Version29, Version30,
    Version31, Version32, Version33, Version34, Version35, Version36, Version37, Version38, Version39, Version40,
    Version41, Version42, Version43, Version44, Version45, Version46, Version47, Version48, Version49, Version50,
};
// clang-format on

}  // namespace game
