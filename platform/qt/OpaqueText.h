// OpaqueText: the colours a control-colour handler chose for text drawn by the style
// (labels, radio buttons, group boxes): text colour, and when opaque, a background
// colour painted behind the glyphs only.
#pragma once

#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <optional>

#include "QtColors.h"
#include "WindowBackend.h"

struct OpaqueText {
  std::optional<afx::ControlColors> colors;

  void applyPalette(QWidget* w) const {
    if (!colors) return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ToQColor(colors->text));
    p.setColor(QPalette::ButtonText, ToQColor(colors->text));
    p.setColor(QPalette::Window, ToQColor(colors->brush));
    w->setPalette(p);
  }
  // Prepares a painter so that text drawn with it gets the opaque background.
  void prepare(QPainter& p) const {
    if (!colors || !colors->opaque) return;
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(ToQColor(colors->background));
  }
};
