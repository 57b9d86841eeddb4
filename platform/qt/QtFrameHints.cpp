// QtFrameHints: size constraints, and the Motif window-manager hints on X11.
#include "QtFrameHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "AfxConstants.h"
#include "QtX11Properties.h"

namespace {

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The Motif hints: flags, functions, decorations, input mode, status.
constexpr uint32_t MwmHintsFunctions = 1u << 0, MwmHintsDecorations = 1u << 1;
constexpr uint32_t MwmFuncResize = 1u << 1, MwmFuncMove = 1u << 2, MwmFuncMinimize = 1u << 3,
                   MwmFuncMaximize = 1u << 4, MwmFuncClose = 1u << 5;
constexpr uint32_t MwmDecorBorder = 1u << 1, MwmDecorResizeH = 1u << 2, MwmDecorTitle = 1u << 3,
                   MwmDecorMenu = 1u << 4, MwmDecorMinimize = 1u << 5, MwmDecorMaximize = 1u << 6;

std::vector<uint32_t> MotifHints(DWORD style) {
  uint32_t functions = MwmFuncMove, decorations = MwmDecorBorder;
  if (style & WS_THICKFRAME) {
    functions |= MwmFuncResize;
    decorations |= MwmDecorResizeH;
  }
  if (style & WS_CAPTION) decorations |= MwmDecorTitle;
  if (style & WS_SYSMENU) {
    functions |= MwmFuncClose;
    decorations |= MwmDecorMenu;
  }
  if (style & WS_MINIMIZEBOX) {
    functions |= MwmFuncMinimize;
    decorations |= MwmDecorMinimize;
  }
  if (style & WS_MAXIMIZEBOX) {
    functions |= MwmFuncMaximize;
    decorations |= MwmDecorMaximize;
  }
  return {MwmHintsFunctions | MwmHintsDecorations, functions, decorations, 0, 0};
}

}  // namespace

bool QtFrameHints::CanMaximize(DWORD style, QWidget* w) {
  if (!(style & WS_MAXIMIZEBOX)) return false;
  if (!OnX11()) return (style & WS_THICKFRAME) != 0;
  // The window manager has the last word: many never maximise a window that they may
  // not resize. One that lists no actions is taken at the hints' word.
  if (w == nullptr || !w->testAttribute(Qt::WA_WState_Created)) return true;
  const auto actions = QtX11Properties::AtomNames(w, "_NET_WM_ALLOWED_ACTIONS");
  if (actions.empty()) return true;
  return std::find(actions.begin(), actions.end(), "_NET_WM_ACTION_MAXIMIZE_HORZ") != actions.end() ||
         std::find(actions.begin(), actions.end(), "_NET_WM_ACTION_MAXIMIZE_VERT") != actions.end();
}

void QtFrameHints::Apply(QWidget* w, DWORD style, const QSize& size) {
  if (style & WS_THICKFRAME) {
    w->setMinimumSize(size);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else if ((style & WS_MAXIMIZEBOX) && OnX11()) {
    // The Motif hints forbid resizing; the open maximum leaves room to maximise.
    w->setMinimumSize(size);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    w->setFixedSize(size);
  }
  if (!w->isMaximized()) w->resize(size);
  // Qt writes its own Motif hints when it creates the native window; these replace them.
  if (OnX11() && w->testAttribute(Qt::WA_WState_Created))
    QtX11Properties::SetCardinals(w, "_MOTIF_WM_HINTS", MotifHints(style));
}

bool QtFrameHints::CanMoveFromMenu() { return OnX11(); }
