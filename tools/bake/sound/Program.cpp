/*
 * Runs another program to its end with its input, output and messages held in memory files.
 * RunProgram() fills the input file, starts the child with all three as its standard streams,
 * waits, and then reads the results.
 */
#include "bake/sound/Program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace bake {

MemoryFile::MemoryFile(std::string_view contents) : descriptor(memfd_create("bake", MFD_CLOEXEC)) {
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot make a scratch file");
  if (!(std::ofstream(Path(), std::ios::binary) << contents << std::flush)) {
    // The destructor does not run when a constructor throws, so the descriptor is closed by hand.
    close(descriptor);
    throw std::runtime_error("cannot write a scratch file");
  }
}

MemoryFile::~MemoryFile() { close(descriptor); }

// Uses this process's number because the child opens the path too, and /proc/self would mean the
// child there. Each opening starts at offset 0.
std::string MemoryFile::Path() const { return fmt::format("/proc/{}/fd/{}", getpid(), descriptor); }

std::string MemoryFile::Read() const {
  std::ostringstream contents;
  contents << std::ifstream(Path(), std::ios::binary).rdbuf();
  return std::move(contents).str();
}

ProgramResult RunProgram(const std::vector<std::string>& arguments, std::string_view input) {
  // The pointers refer to the caller's strings, and the list must end with null.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // Files instead of pipes, so that neither side can block on the other.
  const MemoryFile in(input);
  const MemoryFile out;
  const MemoryFile messages;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.Path().c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.Path().c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messages.Path().c_str(), O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns its error instead of setting errno.
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait, which is then repeated.
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "lost " + arguments[0]);
  }
  // The raw status is nonzero for a failing exit code and for death by a signal.
  if (status != 0) {
    const std::string said = messages.Read();
    throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], said.substr(0, said.find('\n'))));
  }
  return {out.Read(), messages.Read()};
}

}  // namespace bake
