// QtDialogLayout: where a Qt dialog's controls sit and how large the dialog is. The
// controls are placed in pixels from the template's dialog units at the template's font;
// a dialog that does not fit its screen is laid out again at a smaller font, by
// DialogPlacement's rule, and placed on the screen or over its owner.
#pragma once

#include <QEvent>
#include <QFont>
#include <QMargins>
#include <QSize>
#include <vector>

#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "QtControl.h"

class QWidget;

class QtDialogLayout {
public:
  // `window` is the dialog's widget, `controls` its controls in template order and
  // `owner` the owner dialog's widget (nullptr for an unowned dialog). The window gets
  // the template's font at once, before its controls are made.
  QtDialogLayout(const afx::DialogTemplate& t, QWidget& window, const std::vector<QtControl>& controls,
                 QWidget* owner);

  // Lays the controls out at the template's font.
  void layOut() { layoutAt(m_templateFont.pixelSize()); }
  afx::DialogUnits units() const { return m_units; }
  // Before the window is shown: chooses the font size and the position; when the window
  // manager's frame is not known yet, they are chosen again once it is.
  void fitBeforeShow();
  // Every event of the window, before it is handled.
  void windowEvent(QEvent::Type type);

private:
  // Lays the controls out at a dialog font of `fontPixels`, the dialog units following.
  void layoutAt(int fontPixels);
  QSize clientSizeAt(int fontPixels) const;
  // Chooses the font size and the position by DialogPlacement's rule.
  void fitToScreen();
  bool frameKnown() const;
  QMargins frameMargins() const;

  const afx::DialogTemplate& m_t;
  QWidget& m_window;
  const std::vector<QtControl>& m_controls;
  QWidget* m_owner;
  QFont m_templateFont;
  afx::DialogUnits m_templateUnits;
  afx::DialogUnits m_units;
  int m_fontPixels = 0;
  bool m_fitPending = false;
};
