// QtIconCache: icon files rebuilt from resources, read by Qt's icon-file reader.
#include "QtIconCache.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

#include "IconData.h"

std::map<HICON, QIcon>& QtIconCache::Cache() {
  static std::map<HICON, QIcon> cache;
  return cache;
}

QIcon QtIconCache::Get(HICON icon) {
  if (icon == nullptr) return {};
  auto [it, added] = Cache().try_emplace(icon);
  if (added) {
    const auto& bytes = icon->icoFile();
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    // One image per size. Qt's icon-file reader drops the transparency mask of
    // true-colour images, so of several depths the 256-colour image is preferred.
    const auto& info = icon->images();
    std::map<int, std::pair<int, QImage>> bySize;  // size -> (rank, image)
    for (int i = 0; i < reader.imageCount() && i < static_cast<int>(info.size()); ++i) {
      if (!reader.jumpToImage(i)) break;
      QImage img = reader.read();
      if (img.isNull()) continue;
      const int bits = info[static_cast<size_t>(i)].bitCount;
      const int rank = bits == 8 ? 100 : bits;
      auto& slot = bySize[img.width()];
      if (slot.second.isNull() || rank > slot.first) slot = {rank, img};
    }
    for (const auto& [size, entry] : bySize) it->second.addPixmap(QPixmap::fromImage(entry.second));
  }
  return it->second;
}
