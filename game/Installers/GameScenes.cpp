/*
 * Wires the run together: StartGame registers components, starts the project context, registers
 * the scenes and requests the splash scene. Registering a scene only stores a builder; its
 * context, with new installers, is made each time the scene loads. Each scene follows the same
 * recipe and differs only in its name and its two installers. StopGame resets the contexts.
 */
#include "Installers/GameScenes.h"

#include <functional>
#include <memory>

#include "Installers/GameComponents.h"
#include "Installers/Menu/MenuInstaller.h"
#include "Installers/Menu/MenuUiInstaller.h"
#include "Installers/MiniGames/Burger/BurgerGameInstaller.h"
#include "Installers/MiniGames/Burger/BurgerGameUiInstaller.h"
#include "Installers/MiniGames/Cake/CakeGameInstaller.h"
#include "Installers/MiniGames/Cake/CakeGameUiInstaller.h"
#include "Installers/MiniGames/Coctail/CoctailInstaller.h"
#include "Installers/MiniGames/Coctail/CoctailUiInstaller.h"
#include "Installers/MiniGames/Hotdog/HotdogGameInstaller.h"
#include "Installers/MiniGames/Hotdog/HotdogGameUiInstaller.h"
#include "Installers/MiniGames/Icecream/IcecreamInstaller.h"
#include "Installers/MiniGames/Icecream/IcecreamUiInstaller.h"
#include "Installers/MiniGames/Pizza/PizzaGameInstaller.h"
#include "Installers/MiniGames/Pizza/PizzaGameUiInstaller.h"
#include "Installers/Project/ProjectInstaller.h"
#include "Installers/Project/ProjectUiInstaller.h"
#include "Installers/Project/SettingsMonoInstaller.h"
#include "Installers/Splash/SplashInstaller.h"
#include "Installers/Splash/SplashUiInstaller.h"
#include "Glossbind/Installers/LocalizationProjectInstaller.h"
#include "Glossbind/Installers/LocalizationSceneInstaller.h"
#include "Tessel/TesselInstaller.h"
#include "engine/di/SceneContexts.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace Installers {

namespace {

using engine::di::SceneContexts;
using Tessel::EWindowLayer;

// A scene whose context holds the Local layer, a scene installer and a UI installer.
template <class TSceneInstaller, class TUiInstaller>
void RegisterScene(const std::string& name) {
    // The name is captured by value because the builder runs at load time, long after
    // RegisterScene has returned.
    engine::SceneManager::Register(name, [name](engine::Node& sceneRoot) {
        // The context must be begun before installers can be added, and all of them are added
        // before Start. The installers are created here rather than at registration, so reloading
        // a scene reuses none from the previous visit. Only the UI installer receives the scene
        // root, under which it builds its canvas.
        auto& context = SceneContexts::BeginScene(name);
        context.AddInstaller(std::make_shared<Tessel::TesselInstaller>(EWindowLayer::Local));
        context.AddInstaller(std::make_shared<TSceneInstaller>());
        context.AddInstaller(std::make_shared<TUiInstaller>(sceneRoot));
        context.AddInstaller(std::make_shared<Glossbind::LocalizationSceneInstaller>());
        context.Start();
    });
}

}  // namespace

const std::vector<std::string>& GameSceneNames() {
    // This list is kept by hand beside RegisterGameScenes: a scene added to one must be added to
    // the other, with the same spelling. Being static, it can be returned by reference and stays
    // valid for callers.
    static const std::vector<std::string> names{kSplashScene, kMenuScene, kMenuSceneShortName, "Pizza", "Cake",
                                                "Burger",     "Cocktail", "Icecream",          "HotDog"};
    return names;
}

void RegisterGameScenes() {
    RegisterScene<Splash::SplashInstaller, Splash::SplashUiInstaller>(kSplashScene);
    RegisterScene<Menu::MenuInstaller, Menu::MenuUiInstaller>(kMenuScene);
    // The same menu under its short name, so loading by either name runs the same installers.
    RegisterScene<Menu::MenuInstaller, Menu::MenuUiInstaller>(kMenuSceneShortName);
    RegisterScene<MiniGames::Pizza::PizzaGameInstaller, MiniGames::Pizza::PizzaGameUiInstaller>("Pizza");
    RegisterScene<MiniGames::Cake::CakeGameInstaller, MiniGames::Cake::CakeGameUiInstaller>("Cake");
    RegisterScene<MiniGames::Burger::BurgerGameInstaller, MiniGames::Burger::BurgerGameUiInstaller>("Burger");
    // The scene name is spelled "Cocktail" although the namespace is Coctail; loading goes by the
    // string, so the two should not be mixed up.
    RegisterScene<MiniGames::Coctail::CoctailInstaller, MiniGames::Coctail::CoctailUiInstaller>("Cocktail");
    RegisterScene<MiniGames::Icecream::IcecreamInstaller, MiniGames::Icecream::IcecreamUiInstaller>("Icecream");
    RegisterScene<MiniGames::Hotdog::HotdogGameInstaller, MiniGames::Hotdog::HotdogGameUiInstaller>("HotDog");
    // Set up once for all scenes, not per scene, to end a scene's context when it unloads.
    SceneContexts::EndSceneOnUnload();
}

void StartGame(engine::Canvas& canvas) {
    // Comes first, since the installers below may build templates that name these component types.
    RegisterGameComponents();
    // The persistent root is not part of any scene, so what the project installers place under it
    // can outlast scene changes.
    engine::Node& persistent = engine::SceneManager::PersistentRoot(canvas);
    auto& project = SceneContexts::Project();
    project.AddInstaller(std::make_shared<Project::ProjectInstaller>(&persistent));
    project.AddInstaller(std::make_shared<Project::SettingsMonoInstaller>());
    project.AddInstaller(std::make_shared<Glossbind::LocalizationProjectInstaller>());
    project.AddInstaller(std::make_shared<Tessel::TesselInstaller>(EWindowLayer::Project));
    project.AddInstaller(std::make_shared<Project::ProjectUiInstaller>(persistent));
    // The project context must be started before a scene loads, because scene contexts are its
    // children and resolve shared services through it.
    project.Start();

    RegisterGameScenes();
    // Has to follow RegisterGameScenes, which supplies the builder for this name.
    engine::SceneManager::LoadScene(kSplashScene);
}

void StopGame() { SceneContexts::Reset(); }

}  // namespace Installers
