// ReadOnlyPages: madvise(MADV_DONTNEED) over the whole pages of a span.
#include "ReadOnlyPages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace afx {

void ReleaseReadOnlyPages(std::span<const std::byte> data) {
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pageSize <= 0 || data.empty()) return;
  const auto page = static_cast<std::uintptr_t>(pageSize);
  const auto begin = (reinterpret_cast<std::uintptr_t>(data.data()) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(data.data()) + data.size()) / page * page;
  if (end <= begin) return;
  // Advice only: should the kernel refuse it, the pages merely stay.
  madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}  // namespace afx
