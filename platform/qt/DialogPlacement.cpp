// DialogPlacement: the font size at which a dialog fits its screen, and its position.
#include "DialogPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

bool Fits(const QSize& client, const QSize& available, const QMargins& frame) {
  return client.width() + frame.left() + frame.right() <= available.width() &&
         client.height() + frame.top() + frame.bottom() <= available.height();
}

// One axis: centred on [centreStart, centreStart + centreLength), then moved inside
// [areaStart, areaStart + areaLength); when longer than the area, the start wins.
int Place(int length, int centreStart, int centreLength, int areaStart, int areaLength) {
  int pos = centreStart + (centreLength - length) / 2;
  pos = std::min(pos, areaStart + areaLength - length);
  return std::max(pos, areaStart);
}

}  // namespace

QRect DialogPlacement::AvailableArea(const QScreen* screen) {
  if (screen == nullptr) return {};
  QRect area = screen->availableGeometry();
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && area == screen->geometry())
    area.setBottom(area.bottom() - std::min(WaylandPanelReserve, area.height() / 4));
  return area;
}

int DialogPlacement::FittingFontPixels(int templatePixels, const std::function<QSize(int)>& clientAt,
                                       const QSize& available, const QMargins& frame) {
  if (available.isEmpty()) return templatePixels;
  for (int px = templatePixels; px > MinFontPixels; --px)
    if (Fits(clientAt(px), available, frame)) return px;
  return std::min(templatePixels, MinFontPixels);
}

QPoint DialogPlacement::FramePosition(const QSize& frameSize, const QRect& centreOn, const QRect& available) {
  return {Place(frameSize.width(), centreOn.x(), centreOn.width(), available.x(), available.width()),
          Place(frameSize.height(), centreOn.y(), centreOn.height(), available.y(), available.height())};
}
