// A raw-Qt dialog with the same controls as the drill, created directly with Qt
// widgets (no layer in between), for comparing start-up times. The control list is
// read from the drill's own template so both windows hold the same 197 controls.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "AfxConstants.h"
#include "DialogTemplate.h"
#include "EmbeddedResources.h"
#include "FirstPaintProbe.h"
#include "Module.h"
#include "ReadOnlyPages.h"

namespace {
class Window : public QWidget {
protected:
  void paintEvent(QPaintEvent*) override { afx::ReportFirstPaint(); }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto module = afx::Module::FromImage(afx::EmbeddedResourceImage());
  const auto* res = module->Find(afx::ResourceName::Id(RT_DIALOG_ID), afx::ResourceName::Id(130));
  const auto t = afx::DialogTemplate::Parse(res->data);
  // The resources are given back as pimo gives them back (the control list is copied
  // out by now), so that neither figure counts the pages of the drill's recordings.
  afx::ReleaseReadOnlyPages(afx::EmbeddedResourceImage());
  Window w;
  QFont font(QStringLiteral("IPAMincho"));
  font.setPixelSize(21);
  w.setFont(font);
  w.setFixedSize(370 * 11 / 4, 275 * 23 / 8);
  for (const auto& d : t->items) {
    QWidget* c = nullptr;
    const QString text = QString::fromStdString(d.text);
    switch (d.kind()) {
      case afx::ControlKind::AutoRadio: c = new QRadioButton(text, &w); break;
      case afx::ControlKind::GroupBox: c = new QGroupBox(text, &w); break;
      case afx::ControlKind::Edit: c = new QLineEdit(&w); break;
      case afx::ControlKind::Static: c = new QLabel(text, &w); break;
      default: c = new QPushButton(text, &w); break;
    }
    c->setGeometry(d.x * 11 / 4, d.y * 23 / 8, d.cx * 11 / 4, d.cy * 23 / 8);
  }
  w.show();
  return app.exec();
}
