#include "engine/render/Gpu.h"

#include <string_view>

namespace engine {
namespace {

bool DriverIsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

void UploadChangedRows(const Texture& texture, uint32_t heldVersion) {
    const IVec2 size = texture.Size();
    for (int row = 0; row < size.y; ++row) {
        const int first = row;
        while (row < size.y && texture.RowChangedSince(row, heldVersion)) ++row;
        if (row == first) continue;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, row - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.Pixels().subspan(static_cast<size_t>(first * size.x)).data());
    }
}

}  // namespace

Gpu::Gpu() : drawsInSoftware(DriverIsSoftware()) {}

void Gpu::BeginFrame() {
    stats = {};
    textures.Sweep();
}

void Gpu::Bind(int unit, const TexturePtr& texture) {
    if (!texture) return Bind(unit, white);
    Uploaded& uploaded = textures[texture];
    gl::BindTexture(unit, uploaded.handle);
    const std::optional<uint32_t> held = std::exchange(uploaded.version, texture->Version());
    if (held == texture->Version()) return;

    if (held) {
        UploadChangedRows(*texture, *held);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Size().x, texture->Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture->Pixels().data());
    }
    if (texture->repeats) {
        // A pattern runs into the distance, where it would shimmer.
        glGenerateMipmap(GL_TEXTURE_2D);
        gl::SetSampling(GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST);
    } else {
        gl::SetSampling(GL_CLAMP_TO_EDGE);
    }
}

void Gpu::SetMode(Depth depth, bool blended) {
    (depth == Depth::Ignore ? glDisable : glEnable)(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    (blended ? glEnable : glDisable)(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::DrawTriangles(size_t firstIndex, size_t indexCount) { Submit(firstIndex, indexCount, 1); }

void Gpu::DrawCopies(size_t indexCount, size_t copies) { Submit(0, indexCount, copies); }

// Mesa's software driver sets triangles up on the calling thread, and its other threads fill them only after a flush.
// Each flush, though, wakes them all and has them go over every tile of the picture once more: handing the fine
// triangles over in portions of 5,000 made the built-out coffee restaurant's frame an eighth slower than the one flush
// between the large triangles and the fine ones, and the more so the busier the machine.
void Gpu::HandOver() const {
    if (drawsInSoftware) glFlush();
}

void Gpu::Submit(size_t firstIndex, size_t indexCount, size_t copies) {
    if (indexCount == 0) return;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)), static_cast<GLsizei>(copies));
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount / 3 * copies);
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// What the GL driver never frees can be told from our own leaks only while the driver is still loaded.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif
