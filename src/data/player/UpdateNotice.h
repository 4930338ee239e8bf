#pragma once

namespace skarn {

// Tells of a refund while the save loads. Only five languages have the notice; the others are paid in silence.
void showUpdateGuideWindow(bool paidCandy, bool paidMeat);

}  // namespace skarn
