/*
 * Puts something other than a plain file at a path, so that a test can see how the code under test
 * copes with it. OutsideFile is the target of the links, and IsUntouched tells afterwards whether
 * anything wrote through them.
 */
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Errors.h"
#include "engine/resource/Resources.h"

namespace engine {

// What a damaged or hostile data folder can hold where the game expects a plain file of its own.
enum class Obstacle { Pipe, LinkOut, DanglingLink, EmptyFolder, FullFolder };
// A new kind needs an entry here, a name at the same position in NameOf, and a case in Put.
constexpr Obstacle kObstacles[]{Obstacle::Pipe, Obstacle::LinkOut, Obstacle::DanglingLink, Obstacle::EmptyFolder,
                                Obstacle::FullFolder};

inline const char* NameOf(Obstacle obstacle) {
  constexpr const char* kNames[]{"a pipe", "a link out of the folder", "a dangling link", "an empty folder",
                                 "a folder with a file in it"};
  return kNames[static_cast<int>(obstacle)];
}

// A file outside the data folder that a followed link would spoil.
class OutsideFile {
 public:
  static constexpr const char* kContent = "not the game's";

  // Inside the body, plain path would be the parameter, which has just been moved from.
  explicit OutsideFile(std::string path) : path(std::move(path)) { std::ofstream(this->path) << kContent; }
  ~OutsideFile() { std::filesystem::remove(path); }
  OutsideFile(const OutsideFile&) = delete;

  const std::string& Path() const { return path; }
  // A missing file counts as touched, since reading it does not give the content.
  bool IsUntouched() const { return ReadFile(path) == kContent && std::filesystem::is_regular_file(path); }

 private:
  std::string path;
};

// Nothing may exist yet at the path of a pipe or link, or making it fails. The outside path should
// be absolute, because a relative link target is resolved from the link's own folder.
inline void Put(Obstacle obstacle, const std::string& at, const OutsideFile& outside) {
  namespace fs = std::filesystem;
  fs::create_directories(fs::path(at).parent_path());
  switch (obstacle) {
    case Obstacle::Pipe:
      if (mkfifo(at.c_str(), 0644) != 0) Fail("cannot make a pipe at " + at);
      break;
    case Obstacle::LinkOut: fs::create_symlink(outside.Path(), at); break;
    case Obstacle::DanglingLink: fs::create_symlink(outside.Path() + "-missing", at); break;
    case Obstacle::EmptyFolder: fs::create_directory(at); break;
    case Obstacle::FullFolder:
      fs::create_directory(at);
      std::ofstream(at + "/inside") << "x";
      break;
  }
}

}  // namespace engine
