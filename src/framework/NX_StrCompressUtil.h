#pragma once

#include <string>
#include <string_view>

/// Texts as GZip streams, written in Base64.
namespace game::Nerox::NX_StrCompressUtil {

std::string Compress(std::string_view value);
/// Throws on a text that is not Base64, and on a stream that is damaged or cut short.
std::string Decompress(std::string_view value);

}  // namespace game::Nerox::NX_StrCompressUtil
