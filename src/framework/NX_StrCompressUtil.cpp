#include "framework/NX_StrCompressUtil.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

#include "engine/base/Error.h"
#include "platform/sdk/Crypto.h"

namespace game::Nerox {
namespace {

/// The largest window, plus the 16 that ask for GZip's header and trailer.
constexpr int GZipWindow = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;
constexpr size_t ChunkSize = 1024;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream Reading(std::string_view input) {
    if (input.size() > std::numeric_limits<uInt>::max()) throw engine::Error("The text is too long for GZip");
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

/// Steps the stream to its end. One that could not be set up fails at the first step.
std::string Drain(z_stream& stream, int (*step)(z_stream*, int), int flush) {
    std::string output;
    std::array<char, ChunkSize> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = ChunkSize;
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) {
            throw engine::Error(std::string("GZip failed: ") + (stream.msg ? stream.msg : "the data is incomplete"));
        }
        output.append(chunk.data(), ChunkSize - stream.avail_out);
    }
    return output;
}

}  // namespace

std::string NX_StrCompressUtil::Compress(std::string_view value) {
    z_stream stream = Reading(value);
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZipWindow, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    const StreamGuard guard(&stream, deflateEnd);
    return Crypto::Base64Encode(Drain(stream, deflate, Z_FINISH));
}

std::string NX_StrCompressUtil::Decompress(std::string_view value) {
    const std::string packed = Crypto::Base64Decode(value);
    z_stream stream = Reading(packed);
    inflateInit2(&stream, GZipWindow);
    const StreamGuard guard(&stream, inflateEnd);
    // A stream may hold several members, one after the other.
    std::string text;
    do {
        inflateReset(&stream);
        text += Drain(stream, inflate, Z_NO_FLUSH);
    } while (stream.avail_in > 0);
    return text;
}

}  // namespace game::Nerox
