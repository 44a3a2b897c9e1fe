#pragma once
// Pictures from memory (downloaded faces and advertisements, shipped files): PNG and JPEG decoding into
// RGBA, a header-only size probe, and PNG encoding for the picture cache. Downloads are untrusted, so the
// decoders refuse pictures beyond a size cap before allocating their pixels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gx {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes, rows top to bottom
};

enum class ImageFormat { Unknown, Png, Jpeg };

struct ImageLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    uint64_t maxPixels = 4096ull * 4096ull;
};

ImageFormat detectImageFormat(const void* data, size_t size);

// Width and height from the header alone; false when the bytes are not a PNG or JPEG header.
bool probeImageSize(const void* data, size_t size, int* width, int* height);

// False (and *out untouched) when the bytes are not a whole PNG or JPEG, or the picture exceeds limits.
bool decodeImage(const void* data, size_t size, Image* out, const ImageLimits& limits = ImageLimits{});

// PNG bytes of an image; empty when the image is malformed.
std::string encodePng(const Image& image);
// Writes the PNG atomically; false when encoding or writing fails.
bool saveImagePng(const Image& image, const std::string& path);

} // namespace gx
