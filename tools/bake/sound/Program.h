#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct ProgramResult {
  std::string Output;
  std::string Messages;
};

// Runs a program from the PATH, with no shell between. Throws std::runtime_error unless it succeeds.
ProgramResult RunProgram(const std::vector<std::string>& arguments, std::string_view input = {});

// A file in memory that programs started by this process can open by its path.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view contents = {});
  ~MemoryFile();
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  std::string Path() const;
  std::string Read() const;

 private:
  int descriptor;
};

}  // namespace bake
