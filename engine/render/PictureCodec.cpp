/*
 * Checks and converts picture bytes held in memory. EncodePictureAsPng first reads the size by
 * hand from the PNG, JPEG or GIF header and applies the size limit, and only then lets SDL_image
 * decode. The surface is written out as PNG through a custom SDL stream whose callbacks fill the
 * result's byte vector. Each failure returns early with ok false and a reason in error.
 */
#include "engine/render/PictureCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {

// PNG stores numbers high byte first: 00 00 01 00 reads as 256.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool PngSize(const std::vector<std::uint8_t>& b, PictureSize& s) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), then width
    // and height (4 each).
    if (b.size() < 24 || std::memcmp(b.data(), kSignature, 8) != 0) return false;
    if (std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    std::uint32_t w = BigEndian32(b.data() + 16), h = BigEndian32(b.data() + 20);
    // Larger values would not fit the int fields of PictureSize.
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
    s = {int(w), int(h), "png"};
    return true;
}

// Walks the JPEG segments from marker to marker until a frame header gives the size.
bool JpegSize(const std::vector<std::uint8_t>& b, PictureSize& s) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= b.size()) {
        if (b[i] != 0xFF) return false;
        std::uint8_t marker = b[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, so less than 2 is invalid. A
        // segment at 2 with length 16 puts the next marker at 20.
        size_t length = (size_t(b[i + 2]) << 8) | b[i + 3];
        if (length < 2) return false;
        // C4, C8 and CC lie in the same range but do not start a frame.
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Marker, length and one precision byte come first, then height before width, nine
            // bytes in all.
            if (i + 9 > b.size()) return false;
            int h = (b[i + 5] << 8) | b[i + 6];
            int w = (b[i + 7] << 8) | b[i + 8];
            if (w == 0 || h == 0) return false;
            s = {w, h, "jpeg"};
            return true;
        }
        i += 2 + length;
    }
    return false;
}

bool GifSize(const std::vector<std::uint8_t>& b, PictureSize& s) {
    if (b.size() < 10 || (std::memcmp(b.data(), "GIF87a", 6) != 0 && std::memcmp(b.data(), "GIF89a", 6) != 0))
        return false;
    // GIF is low byte first: 40 01 reads as 320.
    int w = b[6] | (b[7] << 8), h = b[8] | (b[9] << 8);
    if (w == 0 || h == 0) return false;
    s = {w, h, "gif"};
    return true;
}

// An SDL stream that appends what is written to a byte vector.
struct VectorSink {
    std::vector<std::uint8_t>* out;
    Sint64 position = 0;
};

Sint64 SinkSize(SDL_RWops* rw) { return Sint64(static_cast<VectorSink*>(rw->hidden.unknown.data1)->out->size()); }

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? s->position : Sint64(s->out->size());
    Sint64 p = base + offset;
    if (p < 0) return -1;
    // May lie past the end; the next write then grows the vector and zero-fills the gap.
    s->position = p;
    return p;
}

// The sink is write-only, so a read reports nothing read.
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<VectorSink*>(rw->hidden.unknown.data1);
    size_t n = size * count;
    // Writing 4 bytes at position 8 of a 10-byte vector overwrites two and grows it to 12.
    size_t end = size_t(s->position) + n;
    if (s->out->size() < end) s->out->resize(end);
    std::memcpy(s->out->data() + s->position, data, n);
    s->position = Sint64(end);
    return count;
}

// Frees only the stream object; the vector belongs to the caller.
int SinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool ReadPictureSize(const std::vector<std::uint8_t>& bytes, PictureSize& size) {
    return PngSize(bytes, size) || JpegSize(bytes, size) || GifSize(bytes, size);
}

PngEncoding EncodePictureAsPng(const std::vector<std::uint8_t>& bytes, int maxSide) {
    PngEncoding r;
    PictureSize size;
    if (!ReadPictureSize(bytes, size)) {
        r.error = "not a PNG, JPEG or GIF picture";
        return r;
    }
    // A side equal to maxSide is accepted.
    if (size.width > maxSide || size.height > maxSide) {
        r.error = "picture of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                  " px is larger than " + std::to_string(maxSide) + " px on a side";
        return r;
    }
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close the input stream, whether or not decoding succeeds.
    SDL_Surface* surface = in ? IMG_Load_RW(in, 1) : nullptr;
    if (!surface) {
        r.error = std::string("picture does not decode: ") + IMG_GetError();
        return r;
    }
    // The header may lie; the decoded size is what counts.
    if (surface->w != size.width || surface->h != size.height) {
        SDL_FreeSurface(surface);
        r.error = "picture size differs from its header";
        return r;
    }
    // Lives on the stack, which is enough because the save call below closes the stream before
    // returning.
    VectorSink sink{&r.png};
    SDL_RWops* out = SDL_AllocRW();
    if (!out) {
        SDL_FreeSurface(surface);
        r.error = "out of memory";
        return r;
    }
    out->size = SinkSize;
    out->seek = SinkSeek;
    out->read = SinkRead;
    out->write = SinkWrite;
    out->close = SinkClose;
    out->type = SDL_RWOPS_UNKNOWN;
    out->hidden.unknown.data1 = &sink;
    int rc = IMG_SavePNG_RW(surface, out, 1);
    r.width = surface->w;
    r.height = surface->h;
    SDL_FreeSurface(surface);
    if (rc != 0 || r.png.empty()) {
        // Drops a partly written file, so png holds bytes only when ok is true.
        r.png.clear();
        r.error = std::string("PNG encoding failed: ") + IMG_GetError();
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace engine
