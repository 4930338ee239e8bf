#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/resource/Value.h"

namespace engine {

// A baked file of named values. It is read at the first lookup, and each value stays packed until it is asked for.
class Archive {
 public:
  explicit Archive(std::string resource) : resource(std::move(resource)) {}

  std::optional<Value> Find(std::string_view name);
  const std::string* Packed(std::string_view name);  // null when it is missing
  std::vector<std::string> Names();
  void Close();

  static std::string Pack(const std::vector<Value>& entries);  // named by their keys

 private:
  void Open();

  std::string resource;
  std::map<std::string, std::string, std::less<>> packed;
  bool open = false;
};

}  // namespace engine
