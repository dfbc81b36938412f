#pragma once
// A small scene that shows the engine draws: a sprite, the same sprite turned and tinted,
// and a line of text. Started until the game's own scenes take over.
namespace Game {

inline constexpr const char* kEngineDemoScene = "EngineDemo";

// Reads its template now, so a damaged file stops start-up instead of leaving an empty scene.
void RegisterEngineDemoScene();

}  // namespace Game
