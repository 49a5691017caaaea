// PNG files through libpng's simplified interface, which handles its errors without longjmp
// crossing our code.
#include "platform/draw/Png.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace platform {

namespace {

// Owns libpng's state for one image and frees it however reading or writing ends.
class PngImage {
public:
    // libpng's simplified interface needs the version set before any call; the rest of the struct
    // starts zeroed through the member initializer below.
    PngImage() { image_.version = PNG_IMAGE_VERSION; }
    // Runs on every way out, including the early nullopt returns in loadPng, so whatever
    // begin_read or write allocated is released.
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    png_image& get() { return image_; }

private:
    png_image image_{};
};

constexpr int kBytesPerPixel = 4;

} // namespace

bool savePng(const Picture& picture, const std::filesystem::path& file) {
    // An empty picture returns false before libpng is touched.
    if (picture.width() <= 0 || picture.height() <= 0) {
        return false;
    }
    std::vector<uint8_t> bytes;
    // The size_t cast keeps width times height times four from overflowing int, e.g. 1024 by 768
    // gives 3,145,728 bytes.
    bytes.reserve(static_cast<size_t>(picture.width()) * picture.height() * kBytesPerPixel);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Color c = picture.at(x, y);
            bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
        }
    }
    PngImage image;
    image.get().width = static_cast<png_uint_32>(picture.width());
    image.get().height = static_cast<png_uint_32>(picture.height());
    image.get().format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng the rows are packed at width times four bytes; a nonzero
    // result means the file was written.
    return png_image_write_to_file(&image.get(), file.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

std::optional<Picture> loadPng(const std::filesystem::path& file) {
    PngImage image;
    if (png_image_begin_read_from_file(&image.get(), file.c_str()) == 0) {
        return std::nullopt;
    }
    // Asks libpng to convert whatever the file holds to 8-bit RGBA, so the loop below can read
    // four bytes per pixel.
    image.get().format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image.get()));
    if (png_image_finish_read(&image.get(), nullptr, bytes.data(), 0, nullptr) == 0) {
        return std::nullopt;
    }
    const auto width = static_cast<int>(image.get().width);
    const auto height = static_cast<int>(image.get().height);
    Picture picture(width, height);
    const uint8_t* pixel = bytes.data();
    for (int y = 0; y < height; ++y) {
        // Rows are packed, so one pointer stepping four bytes at a time walks the whole buffer in
        // row order.
        for (int x = 0; x < width; ++x, pixel += kBytesPerPixel) {
            picture.set(x, y, Color{pixel[0], pixel[1], pixel[2], pixel[3]});
        }
    }
    return picture;
}

} // namespace platform
