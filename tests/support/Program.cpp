/*
 * Runs another program and watches it with time limits. Its output comes through a pipe that is
 * read only inside ReadUntil and Wait, while its errors go to a file that can be read at any time.
 * ReadSome cuts the output into lines, and isOutputOpen turns false at its end. The destructor
 * kills a child that Wait has not collected.
 */
#include "support/Program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <stdexcept>

#include "engine/resource/Resources.h"

extern char** environ;

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Never below 0, because poll takes a negative timeout as no limit at all.
int MillisecondsUntil(Clock::time_point end) {
  return int(
      std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count()));
}

}  // namespace

Program::Program(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    variables[text.substr(0, text.find('='))] = text;
  }
  // Keyed by the name before the first '=', so a given "HOME=/tmp" replaces the inherited HOME and
  // does not stand beside it.
  for (const std::string& text : environment) variables[text.substr(0, text.find('='))] = text;
  // These only point into the arguments and the map, so both must stay unchanged until the spawn.
  std::vector<char*> argv, envp;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  for (auto& [name, text] : variables) envp.push_back(text.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  int ends[2];
  // The child inherits neither end under its own number; the copy that adddup2 makes as its
  // standard output stays open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  output = ends[0];
  const std::string errorFile = errors.Path() + "/errors";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t started = -1;
  const int failure = posix_spawn(&started, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a writing end, reading would never come to the end of the output.
  close(ends[1]);
  // posix_spawn returns the error number itself and does not report it through errno.
  if (failure != 0) throw std::runtime_error(std::string("cannot start ") + argv[0] + ": " + strerror(failure));
  child = started;
}

Program::~Program() {
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  close(output);
}

// False means that the output has ended or failed; a timeout gives true. Only whole lines are
// stored: from "ab\ncd" the line "ab" is added and "cd" waits in partial for its newline.
bool Program::ReadSome(int milliseconds) {
  pollfd ready{.fd = output, .events = POLLIN, .revents = 0};
  if (poll(&ready, 1, milliseconds) <= 0) return true;
  char chunk[4096];
  const ssize_t count = read(output, chunk, sizeof chunk);
  if (count <= 0) return count < 0 && errno == EINTR;
  partial.append(chunk, std::size_t(count));
  for (std::size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1)) {
    lines.push_back(partial.substr(0, end));
  }
  return true;
}

// Starts at the present end of the stored lines, so lines read before the call are not looked at.
std::optional<std::string> Program::ReadUntil(const std::function<bool(const std::string&)>& wanted, double seconds) {
  const Clock::time_point end = After(seconds);
  for (std::size_t seen = lines.size();; ++seen) {
    while (seen == lines.size()) {
      if (!isOutputOpen || Clock::now() >= end) return std::nullopt;
      isOutputOpen = ReadSome(MillisecondsUntil(end));
    }
    if (wanted(lines[seen])) return lines[seen];
  }
}

std::string Program::Errors() const { return ReadFile(errors.Path() + "/errors").value_or(""); }

// The text is looked for before the clock, so even a limit of 0 seconds checks once.
bool Program::AwaitErrors(const std::string& text, double seconds) const {
  for (const Clock::time_point end = After(seconds); Errors().find(text) == std::string::npos; usleep(10'000)) {
    if (Clock::now() >= end) return false;
  }
  return true;
}

void Program::Send(int signal) const { kill(child, signal); }

std::optional<int> Program::Wait(double seconds) {
  const Clock::time_point end = After(seconds);
  // Its output to the end first, so that it never waits on a full pipe.
  while (isOutputOpen && Clock::now() < end) isOutputOpen = ReadSome(MillisecondsUntil(end));
  for (int status = 0;; usleep(10'000)) {
    if (waitpid(child, &status, WNOHANG) == child) {
      // Once collected, the process number may go to another process, so the destructor must not
      // signal it.
      child = -1;
      return status;
    }
    if (Clock::now() >= end) return std::nullopt;
  }
}

// Takes the raw status from Wait: an exit with 3 gives "exited with 3", and a kill gives "ended by
// SIGKILL", as sigabbrev_np leaves out the SIG.
std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return std::string("ended by SIG") + sigabbrev_np(WTERMSIG(status));
  return "status " + std::to_string(status);
}

}  // namespace engine
