/*
 * Reads, writes and manages files through POSIX calls and std::filesystem, and turns failures into
 * texts of the form "path: cause". Both readers share one template, and WriteBytes goes through
 * WriteAtomic, which fills a temporary file and renames it over the target. WriteAtomic calls take
 * turns on one process-wide mutex. Content writes, deletes and renames end with
 * BrowserStorageChanged, reached only once the operation has succeeded. SafeJoin checks a name as
 * text before it becomes a path.
 */
#include "engine/files/Files.h"

#include "engine/files/BrowserStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

std::string Describe(const Files::Path& path, const std::string& what) { return path.string() + ": " + what; }
// The error number comes in as a value, because building the text may itself change errno.
std::string DescribeErrno(const Files::Path& path, int err) { return Describe(path, std::strerror(err)); }

// Closes the descriptor on every path out of a function.
class Fd {
public:
    // Takes ownership of the descriptor. A negative one from a failed open is accepted and never
    // closed by the destructor, so callers wrap first and test Get() afterwards.
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    // Close and report its error (a failed close can mean lost data on some file systems).
    int Close() {
        int fd = fd_;
        // Forgotten before the close, even if that fails: the destructor would otherwise close the
        // number again, and another thread may have been given it by then.
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

// Returns 0 or the errno value. One write may take only part of the data: if 4096 of 10000 bytes
// go out, the loop continues with the remaining 5904. Empty data makes no system call.
int WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

template <class Container>
FileResult<Container> ReadWhole(const Files::Path& file) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) return FileResult<Container>::Failure(DescribeErrno(file, errno));
    struct stat st{};
    if (::fstat(fd.Get(), &st) != 0) return FileResult<Container>::Failure(DescribeErrno(file, errno));
    // Opening a directory read-only succeeds, so it has to be caught here.
    if (S_ISDIR(st.st_mode)) return FileResult<Container>::Failure(Describe(file, "is a directory"));
    Container out;
    // The size is only a hint for reserving memory. Reading goes on until read returns 0, so a
    // file that grows meanwhile or reports size 0 still comes back whole.
    if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return FileResult<Container>::Failure(DescribeErrno(file, errno));
        }
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    return FileResult<Container>::Success(std::move(out));
}

// Flushes a directory entry change (a rename) to disk.
int SyncDirectory(const Files::Path& dir) {
    // The parent of a bare name such as "save.dat" is an empty path, which open would reject; it
    // means the current directory.
    Fd fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0) return errno;
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) return errno;  // some file systems refuse dir fsync
    return fd.Close();
}

// One temporary name per target keeps a killed writer from leaving more than one stray file;
// the lock keeps two threads of this process from sharing it.
std::mutex& AtomicWriteMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

FileResult<std::string> Files::ReadText(const Path& file) { return ReadWhole<std::string>(file); }

FileResult<std::vector<std::uint8_t>> Files::ReadBytes(const Path& file) {
    return ReadWhole<std::vector<std::uint8_t>>(file);
}

FileStatus Files::WriteAtomic(const Path& file, std::string_view data) {
    // A path ending in a slash, such as "saves/", has no file name to replace.
    if (file.filename().empty()) return FileStatus::Failure(Describe(file, "not a file name"));
    const Path dir = file.parent_path();
    // "data/save.json" is written as "data/.save.json.tmp". Rename cannot cross file systems,
    // hence the same directory.
    const Path temp = dir / ("." + file.filename().string() + ".tmp");
    std::lock_guard lock(AtomicWriteMutex());
    {
        Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.Get() < 0) return FileStatus::Failure(DescribeErrno(temp, errno));
        int err = WriteAll(fd.Get(), data.data(), data.size());
        // The content must be on disk before the rename, or a crash could leave the new name on an
        // empty file. The first error is kept, and the later steps are skipped.
        if (err == 0 && ::fsync(fd.Get()) != 0) err = errno;
        if (err == 0) err = fd.Close();
        if (err != 0) {
            ::unlink(temp.c_str());
            return FileStatus::Failure(DescribeErrno(temp, err));
        }
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // Saved before unlink can overwrite errno.
        int err = errno;
        ::unlink(temp.c_str());
        return FileStatus::Failure(DescribeErrno(file, err));
    }
    // A failure here comes after the rename: the caller gets an error although the target already
    // shows the new content.
    if (int err = SyncDirectory(dir); err != 0) return FileStatus::Failure(DescribeErrno(dir, err));
    BrowserStorageChanged();
    return FileStatus::Success();
}

FileStatus Files::WriteBytes(const Path& file, const std::vector<std::uint8_t>& bytes) {
    // The view carries an explicit length, so zero bytes are written like any others.
    return WriteAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

FileStatus Files::Append(const Path& file, std::string_view data) {
    // Writes into the file itself, so an error midway can leave part of the data at its end.
    Fd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (fd.Get() < 0) return FileStatus::Failure(DescribeErrno(file, errno));
    int err = WriteAll(fd.Get(), data.data(), data.size());
    if (err == 0) err = fd.Close();
    if (err != 0) return FileStatus::Failure(DescribeErrno(file, err));
    BrowserStorageChanged();
    return FileStatus::Success();
}

FileStatus Files::Delete(const Path& file) {
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return FileStatus::Failure(DescribeErrno(file, errno));
    BrowserStorageChanged();
    return FileStatus::Success();
}

FileStatus Files::Rename(const Path& from, const Path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return FileStatus::Failure(DescribeErrno(from, errno));
    BrowserStorageChanged();
    return FileStatus::Success();
}

bool Files::Exists(const Path& path) {
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined counts as missing.
    return std::filesystem::exists(path, ec);
}

bool Files::IsDirectory(const Path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

FileStatus Files::CreateDirectories(const Path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return FileStatus::Failure(Describe(dir, ec.message()));
    // Also turns a plain file at this path into a failure, whatever the library call reported.
    if (!IsDirectory(dir)) return FileStatus::Failure(Describe(dir, "exists and is not a directory"));
    return FileStatus::Success();
}

FileResult<std::vector<std::string>> Files::List(const Path& dir) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) return FileResult<std::vector<std::string>>::Failure(Describe(dir, ec.message()));
    std::vector<std::string> names;
    for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(ec)) {
        if (ec) return FileResult<std::vector<std::string>>::Failure(Describe(dir, ec.message()));
        names.push_back(it->path().filename().string());
    }
    // A failed increment makes the iterator equal to end, so the loop stops and the error is
    // picked up here.
    if (ec) return FileResult<std::vector<std::string>>::Failure(Describe(dir, ec.message()));
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    return FileResult<std::vector<std::string>>::Success(std::move(names));
}

FileResult<Files::Path> Files::SafeJoin(const Path& base, std::string_view name, bool allowSubdirectories) {
    auto refuse = [&](const char* why) {
        return FileResult<Path>::Failure("refused file name \"" + std::string(name) + "\": " + why);
    };
    if (name.empty()) return refuse("empty");
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and pass the test below.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return refuse("contains a control character");
    if (name.find('\\') != std::string_view::npos) return refuse("contains a backslash");
    // Joining an absolute path would discard base altogether.
    if (name.front() == '/') return refuse("absolute");
    if (!allowSubdirectories && name.find('/') != std::string_view::npos) return refuse("contains a separator");
    // Every segment must be a real name: no "", ".", ".." (so no "a//b" or trailing "/").
    size_t start = 0;
    for (;;) {
        size_t end = name.find('/', start);
        // "a/b" gives "a" from 0 and "b" from 2. For "a/" the second start equals the length,
        // which substr allows, and the empty segment is refused.
        std::string_view segment = name.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment.empty()) return refuse("empty path segment");
        if (segment == "." || segment == "..") return refuse("refers to a directory");
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return FileResult<Path>::Success(base / Path(std::string(name)));
}

}  // namespace engine
