#include "engine/system/Heap.h"

#include <malloc.h>

namespace engine {

// glibc gives a thread that allocates while the other heaps are busy a heap (an arena) of its own, up to eight per
// core, and each keeps the pages it has touched. Besides the main thread the program runs only a few threads that
// allocate little: the font library's, the save writer and, in a window, the GL driver's. Two arenas serve them: a
// third had held 130 KB or more resident, and whether it came at all depended on how the threads' starts fell
// together. The save writer starts once the font library's first threads have ended and takes the second arena, off
// the main thread's lock.
constexpr int kArenas = 2;

void SetUpHeap() { mallopt(M_ARENA_MAX, kArenas); }

}  // namespace engine
