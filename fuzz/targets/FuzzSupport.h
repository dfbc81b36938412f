#pragma once
// What the fuzz targets share: the input as text or JSON, and a scratch directory of their
// own (files a parser reads from disk are written there for each input).
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The input parsed the way the game's readers parse their files; nothing when it is not JSON.
inline std::optional<nlohmann::json> Json(const std::uint8_t* data, std::size_t size) {
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// A directory for this process, made on first use (in memory where the system has it) and
// removed when the run ends; a crashing run leaves it for a look.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto d = base / ("littledishes-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    static const bool cleanup = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        return true;
    }();
    (void)cleanup;
    return dir;
}

// The scratch directory as the asset directory, for readers that take a shipped file by name.
inline std::filesystem::path ScratchAssets() {
    static const std::filesystem::path dir = [] {
        auto d = Scratch() / "assets";
        engine::Resources::SetAssetDir(d.string());
        return d;
    }();
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

// The game's log lines would drown the fuzzer's own output.
inline void Quiet() {
    static const bool done = [] {
        engine::Log::SetStderrEnabled(false);
        return true;
    }();
    (void)done;
}

}  // namespace fuzz
