#pragma once

#include <png.h>

#include <string>

/// A picture file, to be decoded once into memory of the caller's. One that is no PNG measures 0 by 0.
class PngFile {
public:
    explicit PngFile(const std::string& path) {
        image.version = PNG_IMAGE_VERSION;
        usable = png_image_begin_read_from_file(&image, path.c_str()) && image.width <= kLargestSidePixels &&
                 image.height <= kLargestSidePixels;
    }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    ~PngFile() { png_image_free(&image); }

    [[nodiscard]] int width() const { return usable ? int(image.width) : 0; }
    [[nodiscard]] int height() const { return usable ? int(image.height) : 0; }

    /// The format is one of libpng's with a byte a channel. False when the file is damaged.
    [[nodiscard]] bool decode(png_uint_32 format, void* pixels, int bytesPerRow) {
        image.format = format;
        return usable && png_image_finish_read(&image, nullptr, pixels, bytesPerRow, nullptr);
    }

private:
    static constexpr png_uint_32 kLargestSidePixels = 16384;

    png_image image{};
    bool usable = false;
};
