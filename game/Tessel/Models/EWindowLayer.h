#pragma once
// The two window layers. Every window signal is declared and fired under one of them, so the
// same signal type exists once per layer.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tessel {

enum class EWindowLayer : std::int32_t { Local = 0, Project = 1 };

constexpr std::string_view ToString(EWindowLayer layer) {
    return layer == EWindowLayer::Local ? "Local" : "Project";
}

constexpr std::optional<EWindowLayer> ParseWindowLayer(std::string_view text) {
    if (text == "Local") return EWindowLayer::Local;
    if (text == "Project") return EWindowLayer::Project;
    return std::nullopt;
}

}  // namespace Tessel
