/*
 * Gives the steps of the bake their source lists, error list, worker threads, cache and output
 * folder. Jobs run by Parallel call back into the same object, so one mutex guards the errors and
 * the set of written paths. Results can be made in the cache under a key of their inputs and then
 * go out through Write or Copy. RemoveStaleOutputs deletes what is not in that set, so it must
 * come after the last Write.
 */
#include "bake/BakeContext.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "engine/resource/Resources.h"

namespace bake {

BakeContext::BakeContext(fs::path content, fs::path output, fs::path cache, bool keepGoing)
    : Content(std::move(content)), Output(std::move(output)), KeepGoing(keepGoing), cache(std::move(cache)) {
  fs::create_directories(Output);
  fs::create_directories(this->cache);
}

std::vector<fs::path> BakeContext::Sources(const fs::path& folder, std::string_view extension) const {
  std::vector<fs::path> files;
  std::vector<fs::path> roots = ExtraContent;
  roots.push_back(Content);
  for (const fs::path& root : roots) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; sorting makes the list the same from bake to bake.
  std::sort(files.begin(), files.end());
  return files;
}

void BakeContext::Error(const fs::path& file, int line, std::string_view reason) {
  // With content in /game/content, the file /game/content/art/a.svg is shown as content/art/a.svg.
  const fs::path shown = file.is_absolute() ? file.lexically_proximate(Content.parent_path()) : file;
  Error(fmt::format("{}:{}: {}", shown.string(), line, reason));
}

void BakeContext::Error(std::string_view placeAndReason) {
  const std::lock_guard lock(mutex);
  // One slip in a family would otherwise be told once for each member.
  if (std::find(errors.begin(), errors.end(), placeAndReason) == errors.end()) errors.emplace_back(placeAndReason);
}

std::vector<std::string> BakeContext::Errors() const {
  const std::lock_guard lock(mutex);
  return errors;
}

void BakeContext::Parallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  // Declared after `next`, so the threads are joined before the counter goes, and Parallel returns
  // only when the jobs are done.
  std::vector<std::jthread> workers;
  // hardware_concurrency may give 0, hence at least one thread; a count of 0 starts none.
  const std::size_t threads = std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
  while (workers.size() < threads) {
    workers.emplace_back([&] {
      for (std::size_t index = next++; index < count; index = next++) {
        try {
          job(index);
        } catch (const std::exception& error) {
          // An exception leaving the thread would end the program. Here the worker records it and
          // takes the next index.
          Error(error.what());
        }
      }
    });
  }
}

fs::path BakeContext::Cached(std::string_view key, std::string_view extension,
                             const std::function<void(const fs::path&)>& make) {
  fs::path file = cache / fmt::format("{}{}", HashOf(key), extension);
  if (fs::exists(file)) return file;
  // Renamed into place, so that a killed bake or a second one never sees half a file.
  const fs::path temporary = cache / fmt::format("new-{}-{}{}", getpid(), temporaries++, extension);
  try {
    make(temporary);
  } catch (...) {
    fs::remove(temporary);
    throw;
  }
  fs::rename(temporary, file);
  return file;
}

void BakeContext::Write(const fs::path& relative, std::string_view bytes) {
  // RemoveStaleOutputs looks paths up in their normal form, so they must be stored that way.
  const fs::path file = (Output / relative).lexically_normal();
  {
    const std::lock_guard lock(mutex);
    written.insert(file);
    fs::create_directories(file.parent_path());
  }
  // A file that cannot be read compares unequal even to empty bytes, so an empty output is still
  // created.
  if (engine::ReadFile(file) == bytes) return;
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void BakeContext::Copy(const fs::path& from, const fs::path& relative) { Write(relative, ReadAll(from)); }

void BakeContext::RemoveStaleOutputs() {
  std::vector<fs::path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(Output)) {
    if (entry.is_regular_file() && !written.contains(entry.path().lexically_normal())) stale.push_back(entry.path());
  }
  // Deleted only after the walk, so the folder does not change under the iterator.
  for (const fs::path& file : stale) fs::remove(file);
}

std::string ReadAll(const fs::path& file) {
  auto bytes = engine::ReadFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return std::move(*bytes);
}

// Sixteen hex digits of hash, then the length in hex: for ten bytes the last character is "a".
std::string HashOf(std::string_view bytes) {
  return fmt::format("{:016x}{:x}", std::hash<std::string_view>()(bytes), bytes.size());
}

}  // namespace bake
