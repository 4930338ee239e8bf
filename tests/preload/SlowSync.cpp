// Loaded ahead of the C library into a program under test, this makes every fsync take SLOW_SYNC_MS milliseconds
// longer, as on a busy disk, so that a save is under way most of the time.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" int fsync(int descriptor) {
  using Sync = int (*)(int);
  static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
  static const char* given = std::getenv("SLOW_SYNC_MS");
  static const int milliseconds = given ? std::atoi(given) : 0;
  usleep(useconds_t(milliseconds) * 1000);
  return real(descriptor);
}
