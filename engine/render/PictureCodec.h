#pragma once
// Pictures that come from outside the game (downloaded banners): size read from the header
// before anything is decoded, so that a small file cannot unpack into a huge bitmap, then
// decoded and written back as PNG. No SDL types here.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PictureSize {
    int width = 0, height = 0;
    std::string format;  // "png", "jpeg", "gif"; empty when not recognised
};

struct PngEncoding {
    bool ok = false;
    std::vector<std::uint8_t> png;
    int width = 0, height = 0;
    std::string error;  // why it failed, for one log line
};

// Reads the size from a PNG, JPEG or GIF header. False for anything else or a damaged header.
bool ReadPictureSize(const std::vector<std::uint8_t>& bytes, PictureSize& size);

// Decodes a PNG, JPEG or GIF whose sides are each at most maxSide pixels and encodes it as PNG.
PngEncoding EncodePictureAsPng(const std::vector<std::uint8_t>& bytes, int maxSide);

}  // namespace engine
