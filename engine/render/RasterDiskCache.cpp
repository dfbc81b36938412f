/*
 * Keeps rasterized sprites on disk between runs, one LZ4-packed file per key. Save copies the
 * pixels into a queue, and a single background thread packs, writes and then trims the folder to
 * its size cap. Load runs on the caller's thread, checks header, lengths, key and checksum in
 * turn, and deletes a file that fails so that it can be made again. One static State holds the
 * queue, folder and thread; its mutex guards what the writer shares with callers. An empty folder
 * path means the cache is off, and Load and Save then do nothing.
 */
#include "engine/render/RasterDiskCache.h"

#include <SDL.h>
#include <lz4.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr char kMagic[4] = {'L', 'D', 'R', 'C'};
// 2: pixels are LZ4-compressed (flat cartoon art shrinks 10-30x, and decodes faster than
// the disk reads the raw pixels).
constexpr std::uint32_t kVersion = 2;
// Far above any bucket, but bounds what a damaged header can make us allocate.
constexpr std::uint32_t kMaxSide = 16384;
// Save refuses longer keys and Load rejects them, so a damaged length cannot cause a large
// allocation.
constexpr std::uint32_t kMaxKeyLength = 4096;
// LZ4 never unpacks a byte into more than this many.
constexpr std::uint64_t kMaxPackRatio = 255;

// Written to disk as raw memory, so a change to its fields or their order needs a new kVersion.
// The key and then the packed pixels follow it.
struct Header {
    char magic[4];
    std::uint32_t version;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t keyLength;
    std::uint32_t packedLength;  // bytes of compressed pixels after the key
    std::uint64_t checksum;      // of the uncompressed pixels
};
// 4 magic bytes, five 4-byte fields and an 8-byte checksum make 32, so there is no padding.
static_assert(sizeof(Header) == 32);

// Only names the file; Load compares the full key, so two keys with one hash cannot return each
// other's picture.
std::uint64_t Fnv1a(std::string_view s) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

// Four independent lanes so the multiplies overlap: a few ms for the biggest backdrop,
// where a byte-wise hash would cost as much as the read.
std::uint64_t Checksum(const unsigned char* p, size_t n) {
    constexpr std::uint64_t kPrime = 0x9e3779b97f4a7c15ull;
    std::uint64_t lane[4] = {1, 2, 3, 4};
    size_t i = 0;
    for (; i + 32 <= n; i += 32) {
        for (int k = 0; k < 4; ++k) {
            std::uint64_t w;
            // Copied because the address need not be aligned for a 64-bit read.
            std::memcpy(&w, p + i + 8 * k, 8);
            lane[k] = (lane[k] ^ w) * kPrime;
        }
    }
    // Starts from the length, then folds in the lanes and the bytes left after the last full
    // block: of 100 bytes, 96 go through the lanes and 4 through the last loop.
    std::uint64_t h = n;
    for (std::uint64_t l : lane) h = (h ^ l) * kPrime;
    for (; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

// Matches the names FileNameFor makes, so Trim leaves files with other names in the folder alone.
bool IsHexName(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Compressing a backdrop takes milliseconds, so the main thread only copies the pixels and
// the writer packs them.
struct PendingFile {
    fs::path path;
    std::string key;
    std::uint32_t width = 0, height = 0;
    std::vector<unsigned char> pixels;  // ARGB8888 rows without padding
};

// Builds the whole file in memory: header, key, packed pixels. Returns an empty string when
// compression fails, and Run then writes nothing.
std::string Pack(const PendingFile& file) {
    const int rawSize = int(file.pixels.size());
    // Sized for the worst case, so LZ4 can write straight into its final place; the string is cut
    // to the real length afterwards.
    std::string bytes(sizeof(Header) + file.key.size() + size_t(LZ4_compressBound(rawSize)), '\0');
    char* packed = bytes.data() + sizeof(Header) + file.key.size();
    int packedSize = LZ4_compress_default(reinterpret_cast<const char*>(file.pixels.data()), packed, rawSize,
                                          LZ4_compressBound(rawSize));
    if (packedSize <= 0) return {};
    bytes.resize(sizeof(Header) + file.key.size() + size_t(packedSize));
    Header h{};
    std::memcpy(h.magic, kMagic, 4);
    h.version = kVersion;
    h.width = file.width;
    h.height = file.height;
    h.keyLength = std::uint32_t(file.key.size());
    h.packedLength = std::uint32_t(packedSize);
    // Taken over the raw pixels, so Load checks the result of unpacking and not just the bytes
    // read.
    h.checksum = Checksum(file.pixels.data(), file.pixels.size());
    std::memcpy(bytes.data(), &h, sizeof h);
    std::memcpy(bytes.data() + sizeof h, file.key.data(), file.key.size());
    return bytes;
}

struct State {
    std::mutex mutex;
    std::condition_variable wake;      // writer: work or stop
    std::condition_variable drained;   // Flush: queue empty and nothing in hand
    std::deque<PendingFile> queue;
    // True while the writer holds a file it has already taken off the queue; without it Drain
    // could return before that file is on disk.
    bool writing = false;
    bool stop = false;
    std::thread writer;
    fs::path dir;  // empty: off
    std::uint64_t capBytes = RasterDiskCache::kDefaultCapBytes;
    bool damageLogged = false;

    // A thread that is still joinable when destroyed would end the program, so the writer is
    // joined first.
    ~State() { Stop(); }

    // Lets the writer finish what is queued, then joins it. Clearing stop afterwards allows a
    // later Push to start a new thread.
    void Stop() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        // Must happen without the mutex, which the writer needs in order to finish.
        if (writer.joinable()) writer.join();
        std::lock_guard lock(mutex);
        stop = false;
        queue.clear();
    }

    // Least recently used first (hits refresh the modification time) until under the cap;
    // the file just written stays.
    void Trim(const fs::path& keep, const fs::path& folder, std::uint64_t cap) {
        struct Item {
            fs::path path;
            fs::file_time_type time;
            std::uint64_t size;
        };
        std::vector<Item> items;
        std::uint64_t total = 0;
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!IsHexName(it->path().filename().string())) continue;
            std::error_code e2;
            auto size = it->file_size(e2);
            if (e2) continue;
            auto time = it->last_write_time(e2);
            if (e2) continue;
            items.push_back({it->path(), time, size});
            total += size;
        }
        // With files of 40, 50 and 60 bytes from oldest to newest and a cap of 100, the total of
        // 150 falls to 110 and then 60, so only the newest stays.
        if (total <= cap) return;
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.time < b.time; });
        for (const Item& item : items) {
            if (total <= cap) break;
            if (item.path == keep) continue;
            // Only a file that was really removed lowers the total.
            if (fs::remove(item.path, ec)) total -= item.size;
        }
    }

    // The writer's loop. It holds the mutex only to take a file and to report it done, so Push
    // does not wait for packing or disk work.
    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [&] { return stop || !queue.empty(); });
            // Checked instead of stop, so files queued before a stop are still written.
            if (queue.empty()) return;  // stopping with nothing left
            PendingFile file = std::move(queue.front());
            queue.pop_front();
            writing = true;
            // Copied under the lock for use after it is released.
            fs::path folder = dir;
            std::uint64_t cap = capBytes;
            lock.unlock();
            // A failed write only costs a rasterization next run.
            std::string bytes = Pack(file);
            if (!bytes.empty() && Files::CreateDirectories(file.path.parent_path()).Ok() &&
                Files::WriteAtomic(file.path, bytes).Ok() && !folder.empty())
                Trim(file.path, folder, cap);
            // Frees the pixel copy before the lock is taken again.
            file = PendingFile();
            lock.lock();
            writing = false;
            if (queue.empty()) drained.notify_all();
        }
    }

    // The thread is started by the first file, so a run that saves nothing has no writer.
    void Push(PendingFile file) {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(file));
            if (!writer.joinable()) writer = std::thread([this] { Run(); });
        }
        wake.notify_one();
    }

    // Returns at once if nothing was ever queued; otherwise waits until the last file has been
    // handled, whether or not its write succeeded.
    void Drain() {
        std::unique_lock lock(mutex);
        drained.wait(lock, [&] { return queue.empty() && !writing; });
    }

    // Main thread: a bad file is dropped so the next miss writes a sound one.
    void Discard(const fs::path& path, const std::string& why) {
        std::error_code ec;
        fs::remove(path, ec);
        // One warning per Enable is enough; further bad files are removed silently.
        if (!damageLogged) {
            damageLogged = true;
            Log::Warning("RasterCache", "Ignoring " + path.filename().string() + ": " + why);
        }
    }
};

// Created on first use; at program exit its destructor waits for the writer to empty the queue.
State& S() {
    static State s;
    return s;
}

}  // namespace

void RasterDiskCache::Enable(fs::path dir, std::uint64_t capBytes) {
    State& s = S();
    // Files already queued finish under the old folder and cap before these change.
    s.Drain();
    std::lock_guard lock(s.mutex);
    s.dir = std::move(dir);
    s.capBytes = capBytes;
    s.damageLogged = false;
}

void RasterDiskCache::Disable() {
    State& s = S();
    s.Drain();
    // Once the writer is joined no other thread reads dir, so it is cleared without the lock.
    s.Stop();
    s.dir.clear();
}

bool RasterDiskCache::Enabled() { return !S().dir.empty(); }

void RasterDiskCache::Flush() { S().Drain(); }

// The file's size and modification time are part of the key, so an edited picture gets a new key
// and its old raster is left for Trim. The last part is the raster size with w or h, such as 256w.
// If the file cannot be examined the key is empty, which Load and Save refuse.
std::string RasterDiskCache::KeyFor(std::string_view sprite, const fs::path& file, int rasterSize, bool wide) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) return {};
    auto time = fs::last_write_time(file, ec);
    if (ec) return {};
    std::string key = "svg\n";
    key += sprite;
    key += '\n';
    key += file.string();
    key += '\n' + std::to_string(size) + '\n' + std::to_string(static_cast<long long>(time.time_since_epoch().count())) + '\n' +
           std::to_string(rasterSize) + (wide ? "w" : "h");
    return key;
}

std::string RasterDiskCache::FileNameFor(std::string_view key) {
    // Sixteen digits and the terminator; zero padding gives every name the same length.
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(Fnv1a(key)));
    return name;
}

// Returns a new surface that the caller must free, or null on a miss. The checks run from cheap to
// costly, and a non-empty why marks the file as bad.
SDL_Surface* RasterDiskCache::Load(std::string_view key) {
    State& s = S();
    if (s.dir.empty() || key.empty()) return nullptr;
    fs::path path = s.dir / FileNameFor(key);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;  // a plain miss
    SDL_Surface* out = nullptr;
    std::string why;
    Header h{};
    std::string stored;
    std::error_code ec;
    std::uint64_t fileSize = fs::file_size(path, ec);
    if (ec || std::fread(&h, sizeof h, 1, f) != 1) {
        why = "truncated header";
    } else if (std::memcmp(h.magic, kMagic, 4) != 0 || h.version != kVersion) {
        why = "not a raster of this version";
    } else if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide ||
               h.keyLength > kMaxKeyLength) {
        why = "bad header";
    } else if (h.packedLength == 0 || fileSize != sizeof h + h.keyLength + std::uint64_t(h.packedLength) ||
               h.packedLength > std::uint64_t(LZ4_compressBound(int(h.width * h.height * 4))) ||
               std::uint64_t(h.width) * h.height * 4 > std::uint64_t(h.packedLength) * kMaxPackRatio + kMaxPackRatio) {
        // Also sides too large for the packed bytes: refused before a surface of that size is made.
        why = "wrong length";
    } else {
        stored.resize(h.keyLength);
        if (std::fread(stored.data(), 1, stored.size(), f) != stored.size()) {
            why = "truncated key";
        } else if (stored != key) {
            why = "made for another sprite";
        } else {
            std::vector<char> packed(h.packedLength);
            out = SDL_CreateRGBSurfaceWithFormat(0, int(h.width), int(h.height), 32, SDL_PIXELFORMAT_ARGB8888);
            // If the surface cannot be made, why stays empty: this is a miss and the file is kept,
            // since nothing is wrong with it.
            if (out) {
                const size_t row = size_t(h.width) * 4;
                const int rawSize = int(row * h.height);
                auto* base = static_cast<unsigned char*>(out->pixels);
                // Unpacking writes rows back to back, so the surface must have no padding between
                // them.
                if (size_t(out->pitch) != row || std::fread(packed.data(), 1, packed.size(), f) != packed.size()) {
                    why = "truncated pixels";
                } else if (LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(base), int(packed.size()), rawSize) !=
                               rawSize ||
                           Checksum(base, size_t(rawSize)) != h.checksum) {
                    why = "damaged pixels";
                }
                if (!why.empty()) {
                    SDL_FreeSurface(out);
                    out = nullptr;
                }
            }
        }
    }
    // Closed before Discard removes the file.
    std::fclose(f);
    if (!why.empty()) {
        s.Discard(path, why);
        return nullptr;
    }
    // Marks it recently used for the cap.
    if (out) fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
    return out;
}

void RasterDiskCache::Save(std::string_view key, const SDL_Surface* premultiplied) {
    State& s = S();
    // The same limits as in Load, so no file is written that Load would turn away for its sides or
    // key length.
    if (s.dir.empty() || key.empty() || key.size() > kMaxKeyLength || !premultiplied ||
        premultiplied->format->format != SDL_PIXELFORMAT_ARGB8888 || premultiplied->w <= 0 ||
        premultiplied->h <= 0 || std::uint32_t(premultiplied->w) > kMaxSide || std::uint32_t(premultiplied->h) > kMaxSide)
        return;
    // Everything is copied, so the caller may change or free the surface as soon as this returns.
    PendingFile file;
    file.path = s.dir / FileNameFor(key);
    file.key = std::string(key);
    file.width = std::uint32_t(premultiplied->w);
    file.height = std::uint32_t(premultiplied->h);
    const size_t row = size_t(premultiplied->w) * 4;
    file.pixels.resize(row * size_t(premultiplied->h));
    const auto* src = static_cast<const unsigned char*>(premultiplied->pixels);
    // Row by row, because the surface's pitch may be wider than its pixels and the file stores no
    // padding.
    for (int y = 0; y < premultiplied->h; ++y)
        std::memcpy(file.pixels.data() + row * size_t(y), src + size_t(premultiplied->pitch) * size_t(y), row);
    s.Push(std::move(file));
}

}  // namespace engine
