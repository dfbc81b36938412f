#pragma once
// File access for game data (the store, the promotion cache). Every call returns a status or
// a result instead of throwing; error texts name the path and the cause.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/FileResult.h"

namespace engine {

class Files {
public:
    using Path = std::filesystem::path;

    static FileResult<std::string> ReadText(const Path& file);
    static FileResult<std::vector<std::uint8_t>> ReadBytes(const Path& file);

    // Replaces the file atomically: readers see the old content or the new, never a mix or an
    // empty file, even if the process dies mid-write (temporary file in the same directory,
    // flushed to disk, renamed over the target, directory flushed).
    static FileStatus WriteAtomic(const Path& file, std::string_view data);
    static FileStatus WriteText(const Path& file, std::string_view text) { return WriteAtomic(file, text); }
    static FileStatus WriteBytes(const Path& file, const std::vector<std::uint8_t>& bytes);

    // Appends to the end of the file, creating it when missing.
    static FileStatus Append(const Path& file, std::string_view data);
    // Removes a file. A file that is already gone counts as success.
    static FileStatus Delete(const Path& file);
    // Moves a file, replacing the target if it exists.
    static FileStatus Rename(const Path& from, const Path& to);
    static bool Exists(const Path& path);
    static bool IsDirectory(const Path& path);
    // Creates the directory and its missing parents; an existing directory is success.
    static FileStatus CreateDirectories(const Path& dir);
    // Names (not paths) of the entries of a directory, sorted.
    static FileResult<std::vector<std::string>> List(const Path& dir);

    // base / name, where name must be a plain relative path inside base: refuses empty names,
    // absolute names, "." and ".." segments, control characters and backslashes. With allowSubdirectories
    // false (the default) the name must be a single file name without any separator.
    static FileResult<Path> SafeJoin(const Path& base, std::string_view name, bool allowSubdirectories = false);
};

}  // namespace engine
