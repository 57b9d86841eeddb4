// WebResourceSource: the program's .res file as the page reads it, by ranges from the
// site (site/afx-web.js, readResources): a read waits for its bytes, while the page
// queues what the user does meanwhile. Every read must come from the file the
// directory describes: one of another size, or another version than the first read,
// fails.
#pragma once

#include <cstdint>

#include "ResourceSource.h"

namespace afx::web {

class WebResourceSource : public ResourceSource {
public:
  explicit WebResourceSource(std::uint64_t fileSize) : m_fileSize(fileSize) {}
  bool Read(std::uint64_t offset, std::span<std::byte> out) override;

private:
  std::uint64_t m_fileSize;
};

}  // namespace afx::web
