/*
 * Mounts a tmpfs over a folder and makes it act as a full or a read-only disk. The constructor
 * records whether the mount worked, and the destructor unmounts only then. Fill takes up room with
 * files on the mount itself, which Empty deletes.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr char kFiller[] = "/.filler", kSpare[] = "/.spare";
constexpr std::size_t kBlock = 4096;

// Writes until the disk refuses, or `bytes` are written.
std::size_t WriteZeros(const std::string& path, std::size_t bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (file < 0) Fail("cannot make " + path);
  const std::vector<char> zeros(kBlock);
  std::size_t written = 0;
  while (written < bytes) {
    const ssize_t step = write(file, zeros.data(), std::min(kBlock, bytes - written));
    // An interrupted write says nothing about room, so it is tried again; other refusals end the
    // loop with the count so far.
    if (step < 0 && errno == EINTR) continue;
    if (step <= 0) break;
    written += std::size_t(step);
  }
  close(file);
  return written;
}

}  // namespace

SmallDisk::SmallDisk(std::string folder, std::size_t bytes) : folder(std::move(folder)) {
  // A mount namespace of the thread's own, kept from sharing mounts with the rest of the system.
  isMounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
              mount("small-disk", this->folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                    fmt::format("size={},mode=0700", bytes).c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  if (isMounted) umount2(folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill(std::size_t room) const {
  // The spare file holds the room while the filler takes the rest: for Fill(8192) it sets aside
  // two blocks of 4096, which its deletion frees again.
  if (room > 0 && WriteZeros(folder + kSpare, room) < room) Fail("the disk has less room than asked to leave");
  WriteZeros(folder + kFiller, SIZE_MAX);
  // O_APPEND puts this byte after the filler's end, so it needs room and overwrites nothing.
  if (WriteZeros(folder + kFiller, 1) != 0) Fail("the disk did not fill");
  unlink((folder + kSpare).c_str());
}

void SmallDisk::SetReadOnly(bool isReadOnly) const {
  // A remount replaces the flags, so those of the first mount are given again.
  const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (isReadOnly ? MS_RDONLY : 0);
  if (mount(nullptr, folder.c_str(), nullptr, flags, nullptr) != 0) Fail("cannot remount " + folder);
}

void SmallDisk::Empty() const {
  unlink((folder + kFiller).c_str());
  unlink((folder + kSpare).c_str());
}

}  // namespace engine
