#pragma once

namespace playtest {

class Session;

double PeakMemoryMiB();  // of this process

// Lets that time pass and prints what its frames cost, in processor time: waiting for the disk does not count.
void Profile(Session& session, double seconds);

}  // namespace playtest
