// QtControlAdapter: the adapter of each control kind, and what all kinds share.
#include "QtControlAdapter.h"

#include <QWidget>

#include "AfxConstants.h"
#include "QtButtonAdapter.h"
#include "QtEditAdapter.h"
#include "QtGroupBoxAdapter.h"
#include "QtIconAdapter.h"
#include "QtRadioAdapter.h"
#include "QtStaticAdapter.h"

namespace {
const QtButtonAdapter g_button;
const QtRadioAdapter g_radio;
const QtGroupBoxAdapter g_groupBox;
const QtEditAdapter g_edit;
const QtStaticAdapter g_static;
const QtIconAdapter g_icon;
}  // namespace

const QtControlAdapter& QtControlAdapter::For(afx::ControlKind kind) {
  switch (kind) {
    case afx::ControlKind::PushButton:
    case afx::ControlKind::DefPushButton:
    case afx::ControlKind::CheckBox:
    case afx::ControlKind::Other: return g_button;
    case afx::ControlKind::AutoRadio:
    case afx::ControlKind::Radio: return g_radio;
    case afx::ControlKind::GroupBox: return g_groupBox;
    case afx::ControlKind::Edit: return g_edit;
    case afx::ControlKind::Static: return g_static;
    case afx::ControlKind::Icon: return g_icon;
  }
  return g_button;
}

void QtControlAdapter::place(QWidget* w, const afx::DialogItem& d, const Scale& s) const {
  const afx::PixelRect r = s.units.ToPixels(d.x, d.y, d.cx, d.cy);
  w->setGeometry(r.x, r.y, r.width, r.height);
}

void QtControlAdapter::Describe(QWidget* w, const afx::DialogItem& d, Qt::FocusPolicy focus) {
  w->setObjectName(QString::number(d.id));
  w->setFocusPolicy(focus);
  if (d.style & WS_DISABLED) w->setEnabled(false);
  if (!(d.style & WS_VISIBLE)) w->hide();
}
