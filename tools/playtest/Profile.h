#pragma once

namespace playtest {

class Session;

// Lets that time pass and prints what its frames cost, in processor time: waiting for the disk does not count.
void Profile(Session& session, double seconds);

}  // namespace playtest
