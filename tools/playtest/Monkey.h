#pragma once

namespace playtest {

class Session;

// Makes random taps, holds, drags, Escapes and absences in the world. Fails when a wallet goes below zero, when a beast
// is lost or doubled, or when the game cannot be played on afterwards.
void PlayLikeAMonkey(Session& session, int gestures);

}  // namespace playtest
