#include "engine/system/Heap.h"

#include <malloc.h>

#ifdef __linux__
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>
#endif

namespace engine {

// glibc gives a thread that allocates while the other heaps are busy a heap (an arena) of its own, up to eight per
// core, and each keeps the pages it has touched. Besides the main thread the program runs only a few threads that
// allocate little: the font library's, the save writer and, in a window, the GL driver's. Two arenas serve them: a
// third had held 130 KB or more resident, and whether it came at all depended on how the threads' starts fell
// together. The save writer starts once the font library's first threads have ended and takes the second arena, off
// the main thread's lock.
constexpr int kArenas = 2;

void SetUpHeap() { mallopt(M_ARENA_MAX, kArenas); }

#ifdef __linux__
namespace {

// What /proc/self/pagemap says of one page.
constexpr std::uint64_t kPresent = std::uint64_t(1) << 63;
constexpr std::uint64_t kFileOrShared = std::uint64_t(1) << 61;

// The resident pages of [start, end), or none when one of them is the mapping's own copy.
std::optional<std::size_t> FilePagesResident(int pagemap, std::uintptr_t start, std::uintptr_t end) {
  const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  std::vector<std::uint64_t> entries((end - start) / page);
  const std::size_t bytes = entries.size() * sizeof(std::uint64_t);
  const off_t first = off_t(start / page * sizeof(std::uint64_t));
  if (pread(pagemap, entries.data(), bytes, first) != ssize_t(bytes)) return std::nullopt;
  std::size_t resident = 0;
  for (const std::uint64_t entry : entries) {
    if (!(entry & kPresent)) continue;
    if (!(entry & kFileOrShared)) return std::nullopt;
    ++resident;
  }
  return resident * page;
}

}  // namespace

std::size_t HandBackFilePages(const std::string& path) {
  std::ifstream maps("/proc/self/maps");
  if (!maps) return 0;
  const int pagemap = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pagemap < 0) return 0;
  std::size_t handedBack = 0;
  for (std::string line; std::getline(maps, line);) {
    if (!line.ends_with(path)) continue;
    std::uintptr_t start = 0, end = 0;
    char permissions[5] = {};
    int nameAt = 0;
    const int fields =
        std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR " %4s %*s %*s %*s %n", &start, &end, permissions, &nameAt);
    if (fields != 3 || permissions[1] == 'w' || line.compare(std::size_t(nameAt), line.npos, path) != 0) continue;
    const std::optional<std::size_t> resident = FilePagesResident(pagemap, start, end);
    if (resident && *resident > 0 && madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0) {
      handedBack += *resident;
    }
  }
  close(pagemap);
  return handedBack;
}
#else
std::size_t HandBackFilePages(const std::string&) { return 0; }
#endif

}  // namespace engine
