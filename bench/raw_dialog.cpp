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
#include <cstdio>
#include <ctime>

#include "AfxConstants.h"
#include "DialogTemplate.h"
#include "EmbeddedResources.h"
#include "Module.h"

namespace {
class Window : public QWidget {
protected:
  void paintEvent(QPaintEvent*) override {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    long hwm = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
      char line[256];
      while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld", &hwm) == 1) break;
      std::fclose(f);
    }
    std::fprintf(stderr, "first-paint %lld %ld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec, hwm);
    std::_Exit(0);
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto module = afx::Module::FromImage(afx::EmbeddedResourceImage());
  const auto* res = module->Find(afx::ResourceName::Id(RT_DIALOG_ID), afx::ResourceName::Id(130));
  const auto t = afx::DialogTemplate::Parse(res->data);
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
