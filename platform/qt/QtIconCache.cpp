// QtIconCache: icon files rebuilt from resources, read by Qt's icon-file reader.
#include "QtIconCache.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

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
    // The directory tells each image's size and depth: of each size only the best
    // image that decodes is read, not all of them.
    const auto& info = icon->images();
    const int count = std::min(reader.imageCount(), static_cast<int>(info.size()));
    const auto rank = [&info](int i) {
      const int bits = info[static_cast<size_t>(i)].bitCount;
      return bits == 8 ? 100 : bits;
    };
    std::vector<int> order(static_cast<size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const int wa = info[static_cast<size_t>(a)].width, wb = info[static_cast<size_t>(b)].width;
      return wa != wb ? wa < wb : rank(a) > rank(b);
    });
    std::map<int, QImage> bySize;
    std::set<int> sizesDone;  // directory sizes whose best image has been read
    for (int i : order) {
      if (sizesDone.count(info[static_cast<size_t>(i)].width) != 0) continue;
      if (!reader.jumpToImage(i)) break;
      QImage img = reader.read();
      if (img.isNull()) continue;
      sizesDone.insert(info[static_cast<size_t>(i)].width);
      bySize.try_emplace(img.width(), std::move(img));
    }
    for (const auto& [size, image] : bySize) it->second.addPixmap(QPixmap::fromImage(image));
  }
  return it->second;
}
