// Entry point: the command line, then the app loop.
#include <iostream>

#include "EngineDemoScene.h"
#include "engine/app/App.h"
#include "engine/scene/SceneManager.h"

int main(int argc, char** argv) {
    engine::OptionTable options;
    engine::ParseResult parsed = engine::ParseCommandLine(argc, argv, options);
    if (!parsed.ok) {
        std::cerr << "littledishes: " << parsed.error << "\n" << options.Usage("littledishes");
        return engine::ExitStatus::Usage;
    }
    if (parsed.options.help) {
        std::cout << options.Usage("littledishes");
        return engine::ExitStatus::Ok;
    }
    engine::App app(parsed.options);
    return app.Run([](engine::App&) {
        Game::RegisterEngineDemoScene();
        engine::SceneManager::LoadScene(Game::kEngineDemoScene);
    });
}
