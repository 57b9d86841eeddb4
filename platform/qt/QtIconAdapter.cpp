// QtIconAdapter: an IconLabel holding the icon of the template's resource.
#include "QtIconAdapter.h"

#include "IconData.h"
#include "IconLabel.h"
#include "QtIconCache.h"
#include "ResourceApi.h"

QWidget* QtIconAdapter::create(const afx::DialogItem& d, const Context& c) const {
  auto* l = new IconLabel(c.parent);
  const HICON icon =
      d.titleId ? afx::IconData::Load(AfxGetResourceHandle(), MAKEINTRESOURCE(*d.titleId), 32) : nullptr;
  l->icon = QtIconCache::Get(icon);
  // A picture is named by its identifier only, and shown and enabled whatever its styles.
  l->setObjectName(QString::number(d.id));
  l->setFocusPolicy(c.focus);
  return l;
}

QString QtIconAdapter::text(const QWidget* w) const { return static_cast<const QLabel*>(w)->text(); }

void QtIconAdapter::setText(QWidget* w, const QString& s) const { static_cast<QLabel*>(w)->setText(s); }

void QtIconAdapter::place(QWidget* w, const afx::DialogItem& d, const Scale& s) const {
  // An icon control takes the size of its icon, scaled with the dialog.
  const int side = afx::DialogUnits::MulDiv(32, s.units.baseY, s.templateUnits.baseY);
  const afx::PixelRect r = s.units.ToPixels(d.x, d.y, 0, 0);
  w->setGeometry(r.x, r.y, side, side);
  auto* l = static_cast<IconLabel*>(w);
  l->setPixmap(l->icon.pixmap(side, side));
}
