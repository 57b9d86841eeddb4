// IconBitmap: one image of an icon file decoded to 32-bit pixels, so that a backend
// can show the usual palette icons without an image-format library. Only what icon
// editors write for such images is decoded here: an uncompressed bitmap with a
// palette (1, 4 or 8 bits a pixel) followed by its transparency mask. Anything else
// (true colour, compressed or PNG images, anything damaged) is left to the backend's
// own decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace afx {

struct IconBitmap {
  int width = 0, height = 0;
  // Rows top first, each pixel 0xAARRGGBB: the palette colour, opaque, or 0 (fully
  // transparent) where the mask is set.
  std::vector<std::uint32_t> pixels;

  // Decodes one image as it lies in an icon file (from its bitmap header on), which
  // the directory says is `width` × `height` pixels; nothing unless the image is a
  // palette image of that size whose every part lies within `image`.
  static std::optional<IconBitmap> DecodePalette(std::span<const std::byte> image, int width, int height);
};

}  // namespace afx
