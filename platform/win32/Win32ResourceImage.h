// Win32ResourceImage: the running executable's resources as the layer reads them.
#pragma once

#include <cstddef>
#include <vector>

namespace afx::win32 {

// Every resource of the running executable, as a binary resource file (.res) image.
std::vector<std::byte> ExecutableResourceImage();

}  // namespace afx::win32
