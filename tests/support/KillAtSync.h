#pragma once

namespace engine {

// Every fsync of the tests passes through this program's own, so that a child process can be killed as it enters
// one: the moment after a rename that has yet to be made durable, or before a file is. Only in a child process.
void KillAtSync(int nth);

}  // namespace engine
