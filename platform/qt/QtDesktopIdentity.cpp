// QtDesktopIdentity: desktop file name, window class and the default window icon.
#include "QtDesktopIdentity.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>

#include "IconData.h"
#include "QtIconCache.h"
#include "QtX11Properties.h"
#include "ResourceApi.h"

namespace {
constexpr int ApplicationIconId = 128;  // IDR_MAINFRAME
}

void QtDesktopIdentity::Apply() {
  if (qGuiApp == nullptr) return;
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  if (name.isEmpty()) return;
  // The window class and the app id follow these two.
  QCoreApplication::setApplicationName(name);
  QGuiApplication::setDesktopFileName(name);
}

void QtDesktopIdentity::LoadApplicationIcon() {
  if (qGuiApp == nullptr || !QGuiApplication::windowIcon().isNull()) return;
  const HICON icon = afx::IconData::Load(AfxGetResourceHandle(), MAKEINTRESOURCE(ApplicationIconId), 48);
  if (icon != nullptr) QGuiApplication::setWindowIcon(QtIconCache::Get(icon));
}

void QtDesktopIdentity::ApplyToWindow(QWidget* w) {
  // KDE matches an X11 window to its entry by this property; the window class serves
  // the other desktops, and Wayland's app id is Qt's.
  const QString name = QGuiApplication::desktopFileName();
  if (!name.isEmpty()) QtX11Properties::SetUtf8(w, "_KDE_NET_WM_DESKTOP_FILE", name.toStdString());
}
