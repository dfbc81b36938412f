#pragma once
// "Window.element": which element of which window a tutorial means.
#include <string>

namespace Tessel {

class Path {
public:
    // Throws std::invalid_argument "[Path] Path to element not correct: <path>" unless the
    // text splits on '.' (empty parts ignored) into exactly two parts.
    explicit Path(const std::string& path);

    std::string Window;
    std::string Element;
};

}  // namespace Tessel
