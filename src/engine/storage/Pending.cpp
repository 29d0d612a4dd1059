/*
 * `Open`, `Commit` and `Close` do nothing here: no disk, no clearing.
 */
#include "engine/storage/Prefs.h"
namespace engine {
void Prefs::Open(const std::filesystem::path&) {}
void Prefs::Commit() {}
void Prefs::Close() {}
}  // namespace engine
