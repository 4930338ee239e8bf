#pragma once

namespace engine {

// There is no scene editor, so this is off unless a tool or a test that stands in for one sets it.
struct EditMode {
  static inline bool IsOn = false;
};

}  // namespace engine
