// Entry point: the command line, the platform settings of the run, then the game.
#include <iostream>

#include "GameInfo.h"
#include "Installers/GameScenes.h"
#include "Tools/CrossPromo/CrossPromoSettings.h"
#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/Random.h"
#include "engine/render/RasterDiskCache.h"
#include "engine/storage/KeyValueStore.h"

int main(int argc, char** argv) {
    engine::OptionTable options;
    Tools::CrossPromo::CrossPromoSettings::AddOptions(options);
    engine::ParseResult parsed = engine::ParseCommandLine(argc, argv, options);
    if (!parsed.ok) {
        std::cerr << "littledishes: " << parsed.error << "\n" << options.Usage("littledishes");
        return engine::ExitStatus::Usage;
    }
    if (parsed.options.help) {
        std::cout << options.Usage("littledishes");
        return engine::ExitStatus::Ok;
    }
    // Before anything opens the store or the analytics file.
    if (!parsed.options.dataDir.empty()) engine::AppServices::SetDataDirectory(parsed.options.dataDir);
    if (parsed.options.seed) engine::Random::Seed(*parsed.options.seed);
    engine::AppServices::SetApplicationId(Game::kApplicationId);
    Tools::CrossPromo::CrossPromoSettings::Remember(parsed.options);
    // Rasterized SVGs from earlier runs: start-up reads them instead of rasterizing again.
    engine::RasterDiskCache::Enable(engine::AppServices::DataDirectory() / "RasterCache");

    int status;
    {
        engine::App app(parsed.options);
        status = app.Run([](engine::App& running) { Installers::StartGame(running.GetCanvas()); });
        // The contexts let go of their views and sound channels while the canvas still exists.
        Installers::StopGame();
    }
    engine::AudioSystem::Shutdown();
    engine::RasterDiskCache::Disable();  // the rasters still being written
    engine::KeyValueStore::ResetMain();  // the store's last save reaches the disk
    return status;
}
