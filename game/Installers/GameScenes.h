#pragma once
// The game's scenes and the contexts they run in. Each scene, when it loads, gets a fresh
// context (a child of the project context) with the Local-layer window framework, its scene
// installer and its UI installer; the context is disposed when the scene unloads.
#include <string>
#include <vector>

namespace engine {
class Canvas;
}

namespace Installers {

inline constexpr const char* kSplashScene = "Scenes/Splash";
inline constexpr const char* kMenuScene = "Scenes/Menu";
inline constexpr const char* kMenuSceneShortName = "Menu";

// Every scene name the game registers.
const std::vector<std::string>& GameSceneNames();

// Registers every scene with the scene manager (the scene builders set up their contexts).
void RegisterGameScenes();

// Start of the run: the project context (with its canvas above every scene), the scenes, and
// the splash scene queued as the first one.
void StartGame(engine::Canvas& canvas);
// End of the run: the scene context, then the project context.
void StopGame();

}  // namespace Installers
