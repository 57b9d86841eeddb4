// QtEditAdapter: a ColorLineEdit from an edit's template styles.
#include "QtEditAdapter.h"

#include "AfxConstants.h"
#include "ColorLineEdit.h"
#include "QtControlHost.h"

namespace {
Qt::Alignment EditAlignment(DWORD style) {
  if (style & ES_CENTER) return Qt::AlignHCenter | Qt::AlignVCenter;
  if (style & ES_RIGHT) return Qt::AlignRight | Qt::AlignVCenter;
  return Qt::AlignLeft | Qt::AlignVCenter;
}
}  // namespace

QWidget* QtEditAdapter::create(const afx::DialogItem& d, const Context& c) const {
  auto* e = new ColorLineEdit(c.parent);
  e->setReadOnly(d.style & ES_READONLY);
  e->setAlignment(EditAlignment(d.style));
  e->setFrame(d.style & WS_BORDER);
  // Connected first: the initial text is a change like any other.
  QObject::connect(e, &QLineEdit::textChanged, c.parent, [&host = c.host, item = c.item, e] {
    if (!e->applyingFormats()) host.editChanged(item, *e);
  });
  e->setProgramText(QString::fromStdString(d.text));
  Describe(e, d, c.focus);
  return e;
}

QString QtEditAdapter::text(const QWidget* w) const { return static_cast<const QLineEdit*>(w)->text(); }

void QtEditAdapter::setText(QWidget* w, const QString& s) const { static_cast<ColorLineEdit*>(w)->setProgramText(s); }

void QtEditAdapter::setColors(QWidget* w, const afx::ControlColors& colors) const {
  static_cast<ColorLineEdit*>(w)->setColors(colors);
}
