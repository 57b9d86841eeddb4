// QtIconCache: icon files rebuilt from resources, turned into Qt icons.
#include "QtIconCache.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

#include "IconBitmap.h"
#include "IconData.h"

namespace {

// One image of an icon file. A palette image is decoded by the layer itself, which
// spares loading Qt's icon-file reader (a plug-in) for the usual icons; any other
// kind goes to that reader, made on first need.
class IconImages {
public:
  explicit IconImages(const afx::IconData& icon) : m_icon(icon) {}

  QImage read(int i) {
    const auto& info = m_icon.images()[static_cast<size_t>(i)];
    if (auto bitmap = afx::IconBitmap::DecodePalette(m_icon.imageBytes(static_cast<size_t>(i)), info.width, info.height)) {
      QImage img(bitmap->width, bitmap->height, QImage::Format_ARGB32);
      for (int y = 0; y < bitmap->height; ++y)
        std::memcpy(img.scanLine(y), bitmap->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(bitmap->width),
                    static_cast<size_t>(bitmap->width) * sizeof(std::uint32_t));
      return img;
    }
    if (!m_reader) {
      const auto& bytes = m_icon.icoFile();
      m_data = QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
      m_buffer.setBuffer(&m_data);
      m_buffer.open(QIODevice::ReadOnly);
      m_reader = std::make_unique<QImageReader>(&m_buffer, "ico");
    }
    if (!m_reader->jumpToImage(i)) return {};
    return m_reader->read();
  }

private:
  const afx::IconData& m_icon;
  QByteArray m_data;
  QBuffer m_buffer;
  std::unique_ptr<QImageReader> m_reader;
};

}  // namespace

std::map<HICON, QIcon>& QtIconCache::Cache() {
  static std::map<HICON, QIcon> cache;
  return cache;
}

QIcon QtIconCache::Get(HICON icon) {
  if (icon == nullptr) return {};
  auto [it, added] = Cache().try_emplace(icon);
  if (added) {
    // One image per size. Qt's icon-file reader drops the transparency mask of
    // true-colour images, so of several depths the 256-colour image is preferred.
    // The directory tells each image's size and depth: of each size only the best
    // image that decodes is read, not all of them.
    const auto& info = icon->images();
    const int count = static_cast<int>(info.size());
    const auto rank = [&info](int i) {
      const int bits = info[static_cast<size_t>(i)].bitCount;
      return bits == 8 ? 100 : bits;
    };
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const int wa = info[static_cast<size_t>(a)].width, wb = info[static_cast<size_t>(b)].width;
      return wa != wb ? wa < wb : rank(a) > rank(b);
    });
    IconImages images(*icon);
    std::map<int, QImage> bySize;
    std::set<int> sizesDone;  // directory sizes whose best image has been read
    for (int i : order) {
      if (sizesDone.count(info[static_cast<size_t>(i)].width) != 0) continue;
      QImage img = images.read(i);
      if (img.isNull()) continue;
      sizesDone.insert(info[static_cast<size_t>(i)].width);
      bySize.try_emplace(img.width(), std::move(img));
    }
    for (const auto& [size, image] : bySize) it->second.addPixmap(QPixmap::fromImage(image));
  }
  return it->second;
}
