// ReadOnlyPages: gives the pages of read-only data mapped from the program file back
// to the system's file cache, for data read once at start-up and seldom after. The
// embedded resources are the case: the reader walks every entry header of the image,
// and the kernel maps the neighbouring pages of each with it, which brings all 7 MB
// of the drill's recordings into the process; after that they are needed one
// recording at a time, when it is played, and are mapped again from the cache then.
#pragma once

#include <cstddef>
#include <span>

namespace afx {

// `data` must lie in a read-only mapping of a file (the program's own constant data,
// as the embedded resource image does): for such pages, dropping them loses nothing.
// The pages that `data` only partly covers are kept.
void ReleaseReadOnlyPages(std::span<const std::byte> data);

}  // namespace afx
