#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Sets the heap up for the whole program. Called first thing in main, before any thread starts.
void SetUpHeap();

// Gives back the pages of the file at `path` that this process holds mapped, where nothing was written through the
// mapping: they stay in the system's file cache, and a later read maps them again with the same contents. A mapping
// with pages of its own (written while it was writable) is left as it is. Gives the bytes handed back; 0 where the
// system has no such call.
std::size_t HandBackFilePages(const std::string& path);

}  // namespace engine
