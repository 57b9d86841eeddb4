// ResourceSource: where the data of a resource module lies when the module is made
// from its file's directory (the entries' headers) rather than from the whole file:
// the backend reads a span of the resource file when the module asks for it. A read
// may wait (a browser page fetching the span); the program waits with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace afx {

class ResourceSource {
public:
  virtual ~ResourceSource() = default;
  // Fills `out` with the resource file's bytes from `offset` on; false when they cannot
  // be had (the file is out of reach, or is not the file the directory describes).
  virtual bool Read(std::uint64_t offset, std::span<std::byte> out) = 0;
};

}  // namespace afx
