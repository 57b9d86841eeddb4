// The resource image the build embeds in each program (and test) that has resources.
#pragma once

#include <cstddef>
#include <span>

extern "C" const unsigned char afx_resource_image[];
extern "C" const unsigned char afx_resource_image_end[];

namespace afx {
inline std::span<const std::byte> EmbeddedResourceImage() {
  return {reinterpret_cast<const std::byte*>(afx_resource_image),
          static_cast<std::size_t>(afx_resource_image_end - afx_resource_image)};
}
}  // namespace afx
