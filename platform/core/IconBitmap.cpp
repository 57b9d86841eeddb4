// IconBitmap: palette icon images and their masks, decoded.
#include "IconBitmap.h"

#include "ByteReader.h"

namespace afx {

std::optional<IconBitmap> IconBitmap::DecodePalette(std::span<const std::byte> image, int width, int height) {
  // The bitmap header (40 bytes). Its height counts the colour rows and the mask's.
  ByteReader r(image);
  const auto headerSize = r.u32();
  const auto w = static_cast<std::int32_t>(r.u32());
  const auto h2 = static_cast<std::int32_t>(r.u32());
  const auto planes = r.u16();
  const auto bits = r.u16();
  const auto compression = r.u32();
  r.skip(12);  // image size, resolution
  auto colorsUsed = r.u32();
  r.u32();  // important colours
  if (!r.ok() || headerSize != 40 || planes != 1 || compression != 0 || width <= 0 || height <= 0 ||
      width > 256 || height > 256 || w != width || h2 != 2 * height)
    return std::nullopt;
  if (bits != 1 && bits != 4 && bits != 8) return std::nullopt;
  const std::uint32_t maxColors = 1u << bits;
  if (colorsUsed == 0) colorsUsed = maxColors;
  if (colorsUsed > maxColors) return std::nullopt;

  // The palette: blue, green, red, unused.
  std::vector<std::uint32_t> palette(colorsUsed);
  for (auto& c : palette) {
    const auto bgrx = r.u32();
    c = 0xFF000000u | (bgrx & 0x00FFFFFFu);
  }
  // Rows bottom first, each padded to four bytes: the colour indices, then the mask
  // (one bit a pixel, set where the icon is transparent).
  const std::size_t colorStride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  const std::size_t maskStride = (static_cast<std::size_t>(width) + 31) / 32 * 4;
  const auto colorRows = r.bytes(colorStride * static_cast<std::size_t>(height));
  const auto maskRows = r.bytes(maskStride * static_cast<std::size_t>(height));
  if (!r.ok()) return std::nullopt;

  IconBitmap out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  const unsigned indexMask = maxColors - 1;
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    const auto colors = colorRows.subspan(row * colorStride, colorStride);
    const auto mask = maskRows.subspan(row * maskStride, maskStride);
    for (int x = 0; x < width; ++x) {
      const std::size_t bit = static_cast<std::size_t>(x) * bits;
      const unsigned index =
          (static_cast<unsigned>(colors[bit / 8]) >> (8 - bits - bit % 8)) & indexMask;
      if (index >= palette.size()) return std::nullopt;
      const bool transparent = (static_cast<unsigned>(mask[static_cast<std::size_t>(x) / 8]) >> (7 - x % 8)) & 1u;
      out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          transparent ? 0u : palette[index];
    }
  }
  return out;
}

}  // namespace afx
