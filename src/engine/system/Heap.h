#pragma once

namespace engine {

// Sets the heap up for the whole program. Called first thing in main, before any thread starts.
void SetUpHeap();

}  // namespace engine
