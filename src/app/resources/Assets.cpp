/*
 * Turns short names into resource paths under one folder for each kind, and hands scene loading
 * and unloading on to Scenes. GetObject takes a full path, to which the header's templates add
 * their own folder.
 */
#include "app/resources/Assets.h"

#include "engine/resource/Templates.h"

namespace skarn {

SoundClip Assets::GetMusic(std::string_view name) { return SoundClip::Find("Sounds/Musics/" + std::string(name)); }

SoundClip Assets::GetSFX(std::string_view name) { return SoundClip::Find("Sounds/Effects/" + std::string(name)); }

Sprite Assets::GetTexture(std::string_view name) { return Sprite::Find("Textures/" + std::string(name)); }

Node* Assets::GetObject(std::string_view path) { return Templates::Find(path); }

void Assets::LoadLevelAdditive(const std::string& sceneName, std::function<void(Node&)> onCompleted) {
  // Set before the load begins, so it does not prove that the scene has arrived. Levels added to a
  // scene come through here too and replace the name, while unloading leaves it alone.
  CurrentSceneName = sceneName;
  Scenes::Load(sceneName, std::move(onCompleted));
}

void Assets::UnloadLevel(const std::string& sceneName, Action onCompleted) {
  Scenes::Unload(sceneName, std::move(onCompleted));
}

}  // namespace skarn
