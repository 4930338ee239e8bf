/*
 * Starts and ends one run: the constructor resets the shared state before it loads the
 * application's scene, and the destructor tears the scenes down before it resets that state again.
 */
#include "app/Game.h"

#include "app/App.h"
#include "battle/GameHost.h"
#include "data/UserProperty.h"
#include "engine/resource/Templates.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/World.h"

namespace skarn {

namespace {

void ResetHubs() {
  GameHost::Reset();
  ResetDataState();
}

}  // namespace

Game::Game() {
  ResetHubs();
  Scenes::LoadNow(App::sceneName);
  Scenes::SetActive(App::sceneName);
}

// The application goes last, so whatever is destroyed may still call it.
Game::~Game() {
  Scheduler::Clear();
  Node* application = Scenes::Root(App::sceneName);
  for (Node* root : World::Root().Children()) {
    if (root != application) root->Destroy();
  }
  World::RunDestruction();
  GameHost::Reset();
  if (application) application->Destroy();
  World::RunDestruction();
  // Cleared a second time, in case the destruction above scheduled anything.
  Scheduler::Clear();
  ResetHubs();
}

}  // namespace skarn
