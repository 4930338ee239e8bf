#pragma once

#include <utility>
#include <vector>

namespace engine {

// The members that a system steps each frame. They may join and leave during the pass; each keeps its slot number.
template <class T>
class Roster {
 public:
  void Join(T& member, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(entries.size());
    entries.push_back({&member, &slot});
  }

  void Leave(int& slot) {
    if (slot < 0) return;
    entries[std::exchange(slot, -1)] = {};
    hasHoles = true;
  }

  // Those that join meanwhile wait for the next pass, so none is visited twice.
  template <class Visit>
  void ForEach(Visit visit) {
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
      if (T* member = entries[i].member) visit(*member);
    }
    if (!std::exchange(hasHoles, false)) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
    for (std::size_t i = 0; i < entries.size(); ++i) *entries[i].slot = static_cast<int>(i);
  }

 private:
  struct Entry {
    T* member = nullptr;
    int* slot = nullptr;
  };

  std::vector<Entry> entries;
  bool hasHoles = false;
};

}  // namespace engine
