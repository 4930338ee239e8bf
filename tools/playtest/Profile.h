#pragma once

#include <string>

namespace playtest {

class Session;

double PeakMemoryMiB();  // of this process

// Lets that time pass and prints what its frames cost: the step and the draw list apart, in this thread's processor
// time, and the wall time of each frame, saves and waits for the disk included, as median, 99th percentile and
// longest. The frame with the most draw calls is described by the pages that they sample, and saved as a picture
// when `worstFramePng` names one.
void Profile(Session& session, double seconds, const std::string& worstFramePng = {});

}  // namespace playtest
