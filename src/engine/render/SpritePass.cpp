/*
 * Uploads a whole draw list at once and then draws it batch by batch, in list order. A batch holds
 * only a count of indices, so its place in the list is what ties it to its stretch of the index
 * buffer.
 */
#include "engine/render/SpritePass.h"

#include <cstddef>

#include "engine/render/Shaders.h"

namespace engine {

SpritePass::SpritePass(Gpu& gpu, PictureFinder findPicture)
    : gpu(gpu),
      findPicture(std::move(findPicture)),
      program(shaders::SpriteVertex, shaders::SpriteFragment),
      geometry(sizeof(UIVertex), {{3, GL_FLOAT, offsetof(UIVertex, position)},
                                  {2, GL_FLOAT, offsetof(UIVertex, uv)},
                                  {4, GL_UNSIGNED_BYTE, offsetof(UIVertex, color)},
                                  {1, GL_FLOAT, offsetof(UIVertex, grey)}}) {}

void SpritePass::Draw(const DrawList& list, const Mat4& toClip, Gpu::Depth depth) {
    if (list.indices.empty()) return;
    program.Use();
    program.Set("toClip", toClip);
    Gpu::SetMode(depth, true);
    geometry.Fill(list.vertices, list.indices);
    size_t next = 0;
    for (const UIBatch& batch : list.batches) {
        // Moves on even when the batch is skipped below, or later batches would draw the wrong
        // triangles. Counts of 6, 12 and 6 start at 0, 6 and 18.
        const size_t first = std::exchange(next, next + batch.indexCount);
        if (batch.texture) {
            gpu.Bind(0, batch.texture);
        } else if (const GLuint picture = findPicture(batch.camera)) {
            gl::BindTexture(0, picture);
        } else {
            continue;
        }
        gpu.DrawTriangles(first, batch.indexCount);
    }
}

}  // namespace engine
