/*
 * Splits a path on dots and needs exactly two non-empty parts: ".Shop..buy." gives Shop and buy,
 * while "Shop" and "Shop.buy.icon" both throw.
 */
#include "Tessel/Models/Path.h"

#include <stdexcept>
#include <vector>

namespace Tessel {

Path::Path(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char ch : path) {
        if (ch == '.') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += ch;
        }
    }
    if (!part.empty()) parts.push_back(part);
    if (parts.size() != 2) throw std::invalid_argument("[Path] Path to element not correct: " + path);
    Window = parts[0];
    Element = parts[1];
}

}  // namespace Tessel
