#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

// What every step of the bake shares. Its methods may be called from parallel jobs.
class BakeContext {
 public:
  BakeContext(fs::path content, fs::path output, fs::path cache, bool keepGoing = false);

  const fs::path Content, Output;
  const bool KeepGoing;                // errors are printed but do not fail the bake
  std::vector<fs::path> ExtraContent;  // more folders of scenes, templates and animations, for the tests
  std::set<int> TextIds;               // filled by the tables step for the later ones

  // Every file with that extension (".svg") below a folder of the content, sorted.
  std::vector<fs::path> Sources(const fs::path& folder, std::string_view extension) const;

  void Error(const fs::path& file, int line, std::string_view reason);
  void Error(std::string_view placeAndReason);
  std::vector<std::string> Errors() const;

  // Runs job(0) to job(count - 1) on several threads. An exception becomes an error.
  void Parallel(std::size_t count, const std::function<void(std::size_t)>& job);

  // The cache file for `key`, which must hold all that the result depends on. When it is absent, `make` writes it
  // to the path it is given; if `make` throws, nothing is kept.
  fs::path Cached(std::string_view key, std::string_view extension, const std::function<void(const fs::path&)>& make);

  // These leave an output alone that is already right.
  void Write(const fs::path& relative, std::string_view bytes);
  void Copy(const fs::path& from, const fs::path& relative);
  // Deletes the outputs that this bake did not ask for.
  void RemoveStaleOutputs();

 private:
  const fs::path cache;
  mutable std::mutex mutex;
  std::vector<std::string> errors;
  std::set<fs::path> written;
  std::atomic<int> temporaries = 0;
};

std::string ReadAll(const fs::path& file);  // throws when it cannot
std::string HashOf(std::string_view bytes);

void BakeArt(BakeContext& context);
void BakeSounds(BakeContext& context);
void BakeTables(BakeContext& context);
void BakeTemplates(BakeContext& context);
// Loads every baked template as the game would, and reports what does not fit.
void CheckTemplates(BakeContext& context);

}  // namespace bake
