/*
 * Turns PNG and JPEG bytes into RGBA pixels, and RGBA pixels back into PNG bytes. The leading
 * signature, not a file name, picks the decoder, for the full decode and for the size probe alike.
 * Both decoders read the header first, hold its size against the caller's limits and only then
 * allocate pixels. They fill local buffers and write the caller's Image as the last step, so a
 * failed decode leaves it as it was.
 */
#include "engine/image.h"

#include "engine/files.h"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>

namespace gx {
namespace {

// Takes 64-bit sides so that the product cannot wrap: 65536 by 65536 would come to 0 in 32 bits.
// Each side is checked as well as the area, so with the default limits 4097 by 1 is refused
// although its area is tiny.
bool withinLimits(uint64_t w, uint64_t h, const ImageLimits& limits) {
    return w > 0 && h > 0 && w <= static_cast<uint64_t>(limits.maxWidth) &&
           h <= static_cast<uint64_t>(limits.maxHeight) && w * h <= limits.maxPixels;
}

// Reads a big-endian number whatever the host's byte order: 00 00 01 00 gives 256. Each byte is
// widened before its shift, since a byte of 0x80 or more shifted by 24 would overflow a signed
// int.
uint32_t be32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

bool decodePng(const void* data, size_t size, Image* out, const ImageLimits& limits) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    // On failure libpng has already released its own state, so this return needs no
    // png_image_free; the size refusal below does.
    if (!png_image_begin_read_from_memory(&img, data, size)) return false;
    if (!withinLimits(img.width, img.height, limits)) {
        png_image_free(&img);
        return false;
    }
    // Must be set between the two read calls: PNG_IMAGE_SIZE depends on it, and libpng converts
    // grey or palette pictures to it. A 2 by 3 picture takes 24 bytes.
    img.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    out->width = static_cast<int>(img.width);
    out->height = static_cast<int>(img.height);
    out->rgba = std::move(pixels);
    return true;
}

// mgr must stay the first member: libjpeg hands back only a pointer to it, which jpegFail casts to
// the whole struct to reach jump.
struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

// libjpeg requires that error_exit never return, and its default one ends the process; the jump
// brings control back to decodeJpegInto instead.
void jpegFail(j_common_ptr cinfo) { longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
void jpegQuiet(j_common_ptr) {}

// Kept free of objects with destructors between setjmp and longjmp: the pixels live in the caller's buffer.
bool decodeJpegInto(const void* data, size_t size, const ImageLimits& limits, bool headerOnly, int* w, int* h,
                    std::vector<uint8_t>* rgb) {
    jpeg_decompress_struct cinfo;
    JpegError err;
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.output_message = jpegQuiet;
    // Zero on the first pass; a later libjpeg error lands here again with 1, and the half-used
    // decoder is destroyed. It has to be armed before jpeg_create_decompress, which can itself
    // fail.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    *w = static_cast<int>(cinfo.image_width);
    *h = static_cast<int>(cinfo.image_height);
    // Leaves before the limits and before rgb is touched, which is why the probe may pass a null
    // rgb.
    if (headerOnly) {
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    if (!withinLimits(cinfo.image_width, cinfo.image_height, limits)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Goes after jpeg_read_header, which sets the default output colour space, and before
    // jpeg_start_decompress, which acts on it.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const size_t stride = static_cast<size_t>(cinfo.output_width) * 3;
    rgb->resize(stride * cinfo.output_height);
    // jpeg_read_scanlines advances output_scanline itself, so the row pointer is worked out afresh
    // on each turn.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgb->data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool decodeJpeg(const void* data, size_t size, Image* out, const ImageLimits& limits) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    if (!decodeJpegInto(data, size, limits, false, &w, &h, &rgb)) return false;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    // Widens three bytes a pixel to four, opaque because JPEG carries no alpha: pixel 2 moves from
    // bytes 6 to 8 into bytes 8 to 10, and byte 11 becomes 255.
    for (size_t i = 0, n = static_cast<size_t>(w) * h; i < n; ++i) {
        rgba[i * 4] = rgb[i * 3];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = 255;
    }
    out->width = w;
    out->height = h;
    out->rgba = std::move(rgba);
    return true;
}

} // namespace

ImageFormat detectImageFormat(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (p && size >= 8 && std::memcmp(p, kPng, 8) == 0) return ImageFormat::Png;
    if (p && size >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

bool probeImageSize(const void* data, size_t size, int* width, int* height) {
    switch (detectImageFormat(data, size)) {
    case ImageFormat::Png: {
        const auto* p = static_cast<const uint8_t*>(data);
        // The 8-byte signature is followed by a 4-byte chunk length, the name IHDR at 12, the
        // width at 16 and the height at 20, hence the minimum of 24 bytes.
        if (size < 24 || std::memcmp(p + 12, "IHDR", 4) != 0) return false;
        const uint32_t w = be32(p + 16), h = be32(p + 20);
        // A side above 0x7FFFFFFF would not fit the int results. ImageLimits is not applied here,
        // so a 5000 by 10 picture can be probed although decodeImage refuses it by default.
        if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return false;
        *width = static_cast<int>(w);
        *height = static_cast<int>(h);
        return true;
    }
    case ImageFormat::Jpeg: {
        int w = 0, h = 0;
        if (!decodeJpegInto(data, size, ImageLimits{}, true, &w, &h, nullptr) || w <= 0 || h <= 0)
            return false;
        *width = w;
        *height = h;
        return true;
    }
    default:
        return false;
    }
}

bool decodeImage(const void* data, size_t size, Image* out, const ImageLimits& limits) {
    switch (detectImageFormat(data, size)) {
    case ImageFormat::Png:
        return decodePng(data, size, out, limits);
    case ImageFormat::Jpeg:
        return decodeJpeg(data, size, out, limits);
    default:
        return false;
    }
}

std::string encodePng(const Image& image) {
    // libpng is given no buffer length and trusts the two sides, so the pixel count must match
    // exactly: 2 by 2 needs 16 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
        return {};
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(image.width);
    img.height = static_cast<png_uint_32>(image.height);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this pass only works out the size needed; the second call writes into a
    // string of that size.
    if (!png_image_write_to_memory(&img, nullptr, &size, 0, image.rgba.data(), 0, nullptr) || size == 0)
        return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&img, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) return {};
    // The second call sets size to the bytes actually written.
    out.resize(size);
    return out;
}

bool saveImagePng(const Image& image, const std::string& path) {
    const std::string png = encodePng(image);
    if (png.empty()) return false;
    return FileUtils::instance().writeStringToFile(png, path);
}

} // namespace gx
