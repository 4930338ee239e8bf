#pragma once

#include <string>

namespace engine {

// Keeps a second copy of the program out of a folder. The system lets go of it however the program ends.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool IsHeldByAnother() const { return isHeldByAnother; }

 private:
  int descriptor;
  bool isHeldByAnother;
};

}  // namespace engine
