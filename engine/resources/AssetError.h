#pragma once
// A shipped file that is missing or damaged. Start-up stops on it: the app logs
// "[Resources] <file>: <what>" and exits with status 2.
#include <stdexcept>
#include <string>

namespace engine {

class AssetError : public std::runtime_error {
public:
    AssetError(std::string file, const std::string& what) : std::runtime_error(what), file_(std::move(file)) {}
    // Path of the file as the game asked for it (relative to the asset dir).
    const std::string& File() const { return file_; }

private:
    std::string file_;
};

}  // namespace engine
