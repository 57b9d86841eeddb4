// WebResourceSource: reads of the .res file through the page.
#include "WebResourceSource.h"

#include <emscripten.h>

namespace {
// Copies the file's bytes [offset, offset + size) to `out`; false when the page could
// not have them. The offsets go as doubles, which hold any offset of a file exactly.
EM_ASYNC_JS(int, afx_web_read_resources, (double offset, int size, double fileSize, unsigned char* out), {
  const bytes = await AfxWeb.readResources(offset, size, fileSize);
  if (!bytes) return 0;
  HEAPU8.set(bytes, out);
  return 1;
});
}  // namespace

namespace afx::web {

bool WebResourceSource::Read(std::uint64_t offset, std::span<std::byte> out) {
  if (offset > m_fileSize || out.size() > m_fileSize - offset) return false;
  if (out.empty()) return true;
  return afx_web_read_resources(static_cast<double>(offset), static_cast<int>(out.size()),
                                static_cast<double>(m_fileSize), reinterpret_cast<unsigned char*>(out.data())) != 0;
}

}  // namespace afx::web
