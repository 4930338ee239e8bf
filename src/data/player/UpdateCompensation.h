#pragma once

namespace skarn {

// From this release on, a save is owed nothing.
inline constexpr int kFirstUncompensatedVersion = 1058;

// Pays the live player what the releases since `loadedVersion` owe, and queues the notices and gifts that go with it.
void DataModifyByUpdate(int loadedVersion);

}  // namespace skarn
