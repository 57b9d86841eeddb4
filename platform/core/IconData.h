// IconData: an icon loaded from an icon-group resource. It keeps the group's images as
// one icon-file image, which a window backend turns into its own icon.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "BackendTypes.h"

namespace afx {

class Module;

class IconData {
public:
  struct Image {
    int width = 0, height = 0, bitCount = 0;
    std::size_t offset = 0, length = 0;  // where the image lies in icoFile()
  };

  // The icon for group `name` of `module`, preferring images of `size` pixels; loaded
  // once and kept for the life of the process. nullptr when the group or one of its
  // images is missing or damaged.
  static IconHandle Load(const Module* module, const char* name, int size);
  // Rebuilds an icon file from a group directory and its images; nothing if damaged.
  static std::optional<IconData> FromGroup(const Module* module, std::span<const std::byte> group, int size);

  const std::vector<std::byte>& icoFile() const { return m_ico; }
  const std::vector<Image>& images() const { return m_images; }
  // The bytes of image `i` of icoFile() (its bitmap header on); empty for no such image.
  std::span<const std::byte> imageBytes(std::size_t i) const;
  int preferredSize() const { return m_size; }

private:
  std::vector<std::byte> m_ico;
  std::vector<Image> m_images;
  int m_size = 32;
};

}  // namespace afx
