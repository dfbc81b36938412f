#pragma once
// Thrown when the container cannot produce what was asked for; the message names the type.
#include <stdexcept>
#include <string>

namespace engine::di {

class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::di
