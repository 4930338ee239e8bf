#include "lobby/WorkshopTest.h"

#include <nlohmann/json.hpp>

namespace skarn {

std::optional<bool> WorkshopTest::SavedLock(const BeastSpirit& beast) {
  const nlohmann::json record = nlohmann::json::parse(UserProperty::SaveRecordJson());
  for (const auto& saved : record["Beast_BeastLobby"]) {
    if (saved["Serial"] == beast.SelfData->Serial) return saved["IsLock"].get<bool>();
  }
  return std::nullopt;
}

}  // namespace skarn
