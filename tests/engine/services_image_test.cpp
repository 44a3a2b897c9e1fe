/*
 * Checks PNG and JPEG handling on pictures made in memory, so no sample files are needed. A PNG
 * must give back the exact pixels of gradient(), while the lossy JPEG from jpegBytes() is compared
 * within a margin. The last test feeds in broken data, then whole pictures above a limit, and
 * expects each to be refused.
 */
#include "services_fixture.h"

#include "engine/image.h"

#include <cstdio>
#include <jpeglib.h>

namespace {

// Each channel differs, so swapped axes or channels and a lost alpha all show: the pixel at x 2, y
// 1 is 32, 16, 128, 253. Red and green stay distinct up to 16 pixels a side, as 15 * 16 is 240 and
// 16 * 16 would wrap to 0.
gx::Image gradient(int w, int h) {
    gx::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 16);
            p[1] = static_cast<uint8_t>(y * 16);
            p[2] = 128;
            p[3] = static_cast<uint8_t>(255 - x);
        }
    return img;
}

// A small grey JPEG made with libjpeg, as a picture service would send it.
std::string jpegBytes(int w, int h) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    // As buf is null, libjpeg allocates the buffer itself and leaves freeing it to the caller,
    // which happens after the bytes are copied into out.
    jpeg_mem_dest(&c, &buf, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3, 200);
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    std::string out(reinterpret_cast<char*>(buf), size);
    jpeg_destroy_compress(&c);
    std::free(buf);
    return out;
}

class ImageTest : public gxtest::ServicesTest {};

TEST_F(ImageTest, PngRoundTripsThroughAFileAndProbesWithoutDecoding) {
    const gx::Image src = gradient(7, 5);
    const std::string path = dir() + "ABC.png";
    ASSERT_TRUE(gx::saveImagePng(src, path));
    const std::string bytes = gx::FileUtils::instance().getStringFromFile(path);
    EXPECT_EQ(gx::detectImageFormat(bytes.data(), bytes.size()), gx::ImageFormat::Png);
    int w = 0, h = 0;
    // A PNG's first 24 bytes are 8 of signature, 8 of chunk length and type, then 4 each of width
    // and height.
    ASSERT_TRUE(gx::probeImageSize(bytes.data(), 24, &w, &h)); // the header is enough
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 5);
    gx::Image back;
    ASSERT_TRUE(gx::decodeImage(bytes.data(), bytes.size(), &back));
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 5);
    EXPECT_EQ(back.rgba, src.rgba);
}

TEST_F(ImageTest, JpegDecodesToOpaqueRgba) {
    const std::string bytes = jpegBytes(9, 4);
    int w = 0, h = 0;
    ASSERT_TRUE(gx::probeImageSize(bytes.data(), bytes.size(), &w, &h));
    EXPECT_EQ(w, 9);
    EXPECT_EQ(h, 4);
    gx::Image img;
    ASSERT_TRUE(gx::decodeImage(bytes.data(), bytes.size(), &img));
    ASSERT_EQ(img.rgba.size(), 9u * 4u * 4u);
    // JPEG is lossy, so 200 may come back slightly off. It carries no alpha, so the decoder has to
    // fill in 255.
    EXPECT_NEAR(img.rgba[0], 200, 3);
    EXPECT_EQ(img.rgba[3], 255);
    // Re-encoded as PNG for the cache, whatever form it came in.
    EXPECT_EQ(gx::detectImageFormat(gx::encodePng(img).data(), 8), gx::ImageFormat::Png);
}

TEST_F(ImageTest, RefusesWhatIsNotAWholePictureOrIsTooLarge) {
    const std::string png = gx::encodePng(gradient(16, 16));
    const std::string jpg = jpegBytes(16, 16);
    const struct {
        const char* what;
        std::string bytes;
    } bad[] = {
        {"error page", "<html><body>404 Not Found</body></html>"},
        {"empty", ""},
        {"png cut short", png.substr(0, png.size() / 2)},
        {"jpeg cut short", jpg.substr(0, 40)},
        {"png signature only", png.substr(0, 8)},
    };
    for (const auto& c : bad) {
        gx::Image img;
        // No picture has this width, so a refused decode that had touched its target would show.
        img.width = -1;
        EXPECT_FALSE(gx::decodeImage(c.bytes.data(), c.bytes.size(), &img)) << c.what;
        EXPECT_EQ(img.width, -1) << c.what;
    }
    gx::ImageLimits small;
    small.maxWidth = 8;
    gx::Image img;
    EXPECT_FALSE(gx::decodeImage(png.data(), png.size(), &img, small));
    EXPECT_FALSE(gx::decodeImage(jpg.data(), jpg.size(), &img, small));
    small = {};
    // The picture has 16 * 16 = 256 pixels, one above this limit.
    small.maxPixels = 255;
    EXPECT_FALSE(gx::decodeImage(png.data(), png.size(), &img, small));
    EXPECT_TRUE(gx::decodeImage(png.data(), png.size(), &img));
    EXPECT_FALSE(gx::saveImagePng(gx::Image{}, dir() + "x.png"));
}

} // namespace
