#pragma once
// Outcome of a file operation: file access reports failures as values, never by throwing,
// because a full disk or a missing cache file is an ordinary event for a game.
#include <string>
#include <utility>

namespace engine {

// Success, or an error text naming the path and the cause.
struct FileStatus {
    std::string error;

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    static FileStatus Success() { return {}; }
    static FileStatus Failure(std::string what) { return {std::move(what)}; }
};

// A value, or an error text. `value` is default-constructed on failure.
template <class T>
struct FileResult {
    T value{};
    std::string error;

    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
    static FileResult Success(T v) { return {std::move(v), {}}; }
    static FileResult Failure(std::string what) { return {T{}, std::move(what)}; }
};

}  // namespace engine
