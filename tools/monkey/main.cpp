// littledishes-monkey: the game with a seeded random-touch player in place of a child, for one
// dish. Exit status 0 when the run got through, 1 with the seed and the replay command when it
// did not; a crash or a sanitizer report ends the process as it would end the game.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "GameInfo.h"
#include "Installers/GameScenes.h"
#include "Monkey.h"
#include "engine/app/App.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/Random.h"
#include "engine/storage/KeyValueStore.h"

namespace {

bool ParseCount(const std::string& text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && out > 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::OptionTable options;
    options.Add("--dish", "SCENE", "the dish to play: Pizza, Cake, Burger, Cocktail, Icecream or HotDog");
    options.Add("--events", "N", "how many random gestures (default 500)");
    options.Add("--trace", "FILE", "write every script line played to FILE");
    engine::ParseResult parsed = engine::ParseCommandLine(argc, argv, options);
    Monkey::MonkeyOptions monkey;
    std::string problem;
    if (parsed.ok) {
        monkey.dish = parsed.options.Extra("--dish");
        const auto& scenes = Installers::GameSceneNames();
        if (monkey.dish.empty() || std::find(scenes.begin(), scenes.end(), monkey.dish) == scenes.end())
            problem = "--dish wants the scene of a dish, got \"" + monkey.dish + "\"";
        if (std::string n = parsed.options.Extra("--events", "500"); !ParseCount(n, monkey.events))
            problem = "--events wants a positive whole number, got \"" + n + "\"";
        if (!parsed.options.headless) problem = "the monkey plays headless only (--headless)";
        if (parsed.options.HasScript()) problem = "the monkey plays without a script";
    } else {
        problem = parsed.error;
    }
    if (!problem.empty() || parsed.options.help) {
        (problem.empty() ? std::cout : std::cerr) << (problem.empty() ? "" : "littledishes-monkey: " + problem + "\n")
                                                  << options.Usage("littledishes-monkey");
        return problem.empty() ? engine::ExitStatus::Ok : engine::ExitStatus::Usage;
    }
    monkey.seed = parsed.options.seed.value_or(1);

    // A data directory of its own unless told otherwise: a monkey must not touch a player's.
    std::filesystem::path ownData;
    if (parsed.options.dataDir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "littledishes-monkey-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::cerr << "littledishes-monkey: cannot make a data directory\n";
            return engine::ExitStatus::Failure;
        }
        ownData = pattern;
        parsed.options.dataDir = pattern;
    }
    engine::AppServices::SetDataDirectory(parsed.options.dataDir);
    engine::Random::Seed(monkey.seed);
    engine::AppServices::SetApplicationId(Game::kApplicationId);
    // The parents' gate may well be solved by chance: the links it guards open nowhere.
    engine::AppServices::SetUrlOpener([](const std::string& url) {
        engine::Log::Info("Monkey", "Would open " + url);
        return true;
    });

    std::unique_ptr<std::ofstream> trace;
    if (std::string file = parsed.options.Extra("--trace"); !file.empty()) trace = std::make_unique<std::ofstream>(file);

    int status;
    {
        engine::App app(parsed.options);
        status = app.Run([](engine::App& running) { Installers::StartGame(running.GetCanvas()); },
                         [&](engine::App& running) { return Monkey::Play(running, monkey, std::cerr, trace.get()); });
        Installers::StopGame();
    }
    engine::AudioSystem::Shutdown();
    engine::KeyValueStore::ResetMain();
    if (!ownData.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownData, ec);
    }
    return status;
}
