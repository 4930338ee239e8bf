#pragma once

#include <cstddef>
#include <string>

namespace engine {

// A memory file system of `bytes` mounted over a folder for this object's life, so that it can be filled up. It needs
// the right to mount; without it, IsMounted is false. The calling thread moves into a mount namespace of its own, so no
// other process sees the mount, and none is left behind by a crash.
class SmallDisk {
 public:
  SmallDisk(std::string folder, std::size_t bytes);
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk();

  bool IsMounted() const { return isMounted; }
  // Takes all the room but about `room` bytes (a whole number of pages), as other programs' files would.
  void Fill(std::size_t room = 0) const;
  void Empty() const;                       // gives the room back
  void SetReadOnly(bool isReadOnly) const;  // as a disk that the system found faulty, or one mounted so

 private:
  std::string folder;
  bool isMounted;
};

}  // namespace engine
