// A raw-Qt dialog with the same controls as the drill, created directly with Qt
// widgets (no layer in between), for comparing start-up times. The control list is
// read from the drill's own template so both windows hold the same 197 controls, and
// the first frame shows what the drill's shows: the classic style, the edits' alignment
// and read-only state from their styles, "0" in the eighteen number fields, and the
// drill's green text (through each control's palette) on every control but the buttons;
// the window has the drill's title and its icon (Qt's own reader of the drill's .ico).
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>

#include "AfxConstants.h"
#include "DialogTemplate.h"
#include "EmbeddedResources.h"
#include "FirstPaintProbe.h"
#include "Module.h"
#include "ReadOnlyPages.h"
#include "resource.h"

namespace {
class Window : public QWidget {
protected:
  void paintEvent(QPaintEvent*) override { afx::ReportFirstPaint(); }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
  QApplication::setStyle(style);
  QApplication::setPalette(style->standardPalette());
  auto module = afx::Module::FromImage(afx::EmbeddedResourceImage());
  const auto* res = module->Find(afx::ResourceName::Id(RT_DIALOG_ID), afx::ResourceName::Id(130));
  const auto t = afx::DialogTemplate::Parse(res->data);
  // The resources are given back as pimo gives them back (the control list is copied
  // out by now), so that neither figure counts the pages of the drill's recordings.
  afx::ReleaseReadOnlyPages(afx::EmbeddedResourceImage());
  Window w;
  w.setWindowTitle(QString::fromStdString(t->caption));
  w.setWindowIcon(QIcon(QStringLiteral(RAW_DIALOG_ICON)));
  QFont font(QStringLiteral("IPAMincho"));
  font.setPixelSize(21);
  w.setFont(font);
  w.setFixedSize(370 * 11 / 4, 275 * 23 / 8);
  QPalette green = QApplication::palette();
  green.setColor(QPalette::WindowText, Qt::green);
  green.setColor(QPalette::Text, Qt::green);
  for (const auto& d : t->items) {
    QWidget* c = nullptr;
    const QString text = QString::fromStdString(d.text);
    switch (d.kind()) {
      case afx::ControlKind::AutoRadio: c = new QRadioButton(text, &w); break;
      case afx::ControlKind::GroupBox: c = new QGroupBox(text, &w); break;
      case afx::ControlKind::Edit: {
        const bool number = d.id >= IDC_LEFT1 && d.id <= IDC_RIGHT9;
        auto* e = new QLineEdit(number ? QStringLiteral("0") : QString(), &w);
        if (d.style & ES_CENTER) e->setAlignment(Qt::AlignCenter);
        e->setReadOnly((d.style & ES_READONLY) != 0);
        c = e;
        break;
      }
      case afx::ControlKind::Static: c = new QLabel(text, &w); break;
      default: c = new QPushButton(text, &w); break;
    }
    if (d.kind() != afx::ControlKind::PushButton && d.kind() != afx::ControlKind::DefPushButton) c->setPalette(green);
    c->setGeometry(d.x * 11 / 4, d.y * 23 / 8, d.cx * 11 / 4, d.cy * 23 / 8);
  }
  w.show();
  return app.exec();
}
