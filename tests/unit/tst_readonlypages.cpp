// Pages of the embedded resource image given back after start-up: afterwards none of
// them is mapped into the process (as the kernel's page map shows), the partly
// covered pages at either end stay, and every byte reads as before.
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "EmbeddedResources.h"
#include "ReadOnlyPages.h"

namespace {

const std::size_t kPage = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));

// Which of the pages from `first` (page-aligned) on are mapped into this process
// now; nothing when the kernel's page map cannot be read.
std::optional<std::vector<bool>> Mapped(const std::byte* first, std::size_t pages) {
  const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<std::uint64_t> entries(pages);
  const auto at = static_cast<off_t>(reinterpret_cast<std::uintptr_t>(first) / kPage * sizeof(std::uint64_t));
  const auto want = static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t));
  const bool read = pread(fd, entries.data(), static_cast<size_t>(want), at) == want;
  close(fd);
  if (!read) return std::nullopt;
  std::vector<bool> mapped;
  for (auto e : entries) mapped.push_back((e >> 63) & 1);  // bit 63: present
  return mapped;
}

unsigned Checksum(std::span<const std::byte> data) {
  unsigned sum = 0;
  for (std::size_t i = 0; i < data.size(); ++i) sum = sum * 31 + static_cast<unsigned>(data[i]);
  return sum;
}

}  // namespace

class TestReadOnlyPages : public QObject {
  Q_OBJECT
private slots:
  void releasedPagesReadAsBefore() {
    const auto image = afx::EmbeddedResourceImage();
    // The whole pages inside the image, and a span that covers three of them fully
    // and the pages on either side in part.
    const auto base = reinterpret_cast<std::uintptr_t>(image.data());
    const auto* first = reinterpret_cast<const std::byte*>((base + kPage - 1) / kPage * kPage);
    QVERIFY(first + 6 * kPage <= image.data() + image.size());
    const std::span<const std::byte> part(first + kPage - 1, 3 * kPage + 2);

    const unsigned before = Checksum(image);  // maps every page
    const auto mappedBefore = Mapped(first, 6);
    if (!mappedBefore) QSKIP("/proc/self/pagemap cannot be read here");
    QCOMPARE(*mappedBefore, std::vector<bool>(6, true));

    afx::ReleaseReadOnlyPages(part);
    QCOMPARE(*Mapped(first, 6), (std::vector<bool>{true, false, false, false, true, true}));
    QCOMPARE(Checksum(image), before);

    afx::ReleaseReadOnlyPages(image);
    const auto whole = (image.size() - (first - image.data())) / kPage;
    const auto after = Mapped(first, whole);
    QVERIFY(after);
    QCOMPARE(std::count(after->begin(), after->end(), true), std::ptrdiff_t(0));
    QCOMPARE(Checksum(image), before);
  }
};

QTEST_GUILESS_MAIN(TestReadOnlyPages)
#include "tst_readonlypages.moc"
