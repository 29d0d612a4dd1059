// Objects and components come from chunks of their own, which the system is asked to back with large pages. A frame
// visits every walker, trigger and frame hook, and scattered among the rest of the heap they would cost a miss of the
// address cache at nearly each one once a scene holds a few thousand of them.
#include <sys/mman.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/scene/Ref.h"

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
/// The sanitizer watches the system's heap only.
constexpr bool PoolEntities = false;
#else
constexpr bool PoolEntities = true;
#endif

constexpr std::size_t Grain = alignof(std::max_align_t);
constexpr std::size_t LargestPooled = 1024;
/// One large page.
constexpr std::size_t ChunkSize = std::size_t{2} << 20;

/// Hands out blocks in steps of the grain and keeps those given back, by size, for the next of that size. Chunks are
/// never returned: the number of entities levels off, and their blocks are used again.
class EntityHeap {
public:
    void* Take(std::size_t size) {
        const std::scoped_lock lock(mutex);
        Block*& head = freeBlocks[SizeClass(size)];
        if (head) return std::exchange(head, head->next);
        const std::size_t rounded = SizeClass(size) * Grain;
        if (left < rounded) NewChunk();
        left -= rounded;
        return std::exchange(next, next + rounded);
    }

    void Give(void* memory, std::size_t size) {
        const std::scoped_lock lock(mutex);
        Block*& head = freeBlocks[SizeClass(size)];
        head = ::new (memory) Block{head};
    }

private:
    struct Block {
        Block* next;
    };

    static std::size_t SizeClass(std::size_t size) { return (size + Grain - 1) / Grain; }

    void NewChunk() {
        void* chunk = std::aligned_alloc(ChunkSize, ChunkSize);
        if (!chunk) throw std::bad_alloc();
        // Only advice: without large pages the chunks still keep the entities together.
        madvise(chunk, ChunkSize, MADV_HUGEPAGE);
        next = static_cast<std::byte*>(chunk);
        left = ChunkSize;
    }

    std::mutex mutex;
    std::array<Block*, LargestPooled / Grain + 1> freeBlocks{};
    std::byte* next = nullptr;
    std::size_t left = 0;
};

// Entities that statics own die after main, so the heap must outlive every destructor.
static_assert(std::is_trivially_destructible_v<EntityHeap>);
constinit EntityHeap heap;

}  // namespace

void* Entity::operator new(std::size_t size) {
    if (!PoolEntities || size > LargestPooled) return ::operator new(size);
    return heap.Take(size);
}

void Entity::operator delete(void* memory, std::size_t size) {
    if (!PoolEntities || size > LargestPooled) return ::operator delete(memory, size);
    heap.Give(memory, size);
}

}  // namespace engine
