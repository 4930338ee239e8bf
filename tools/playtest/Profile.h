#pragma once

#include <string>

namespace playtest {

class Session;

double PeakMemoryMiB();  // of this process

// Lets that time pass and prints what its frames cost, in processor time: waiting for the disk does not count.
// The frame with the most draw calls is described by the pages that they sample, and saved as a picture when
// `worstFramePng` names one.
void Profile(Session& session, double seconds, const std::string& worstFramePng = {});

}  // namespace playtest
