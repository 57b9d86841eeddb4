// QtX11Properties: property writes and reads through Qt's own X connection.
#include "QtX11Properties.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* Connection() {
  if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

xcb_window_t Window(QWidget* w) { return static_cast<xcb_window_t>(w->winId()); }

}  // namespace

bool QtX11Properties::Available() { return Connection() != nullptr; }

void QtX11Properties::SetCardinals(QWidget* w, const char* name, const std::vector<uint32_t>& items) {
  xcb_connection_t* c = Connection();
  if (c == nullptr) return;
  const xcb_atom_t atom = Atom(c, name);
  if (atom == XCB_ATOM_NONE) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, Window(w), atom, atom, 32, static_cast<uint32_t>(items.size()),
                      items.data());
  xcb_flush(c);
}

void QtX11Properties::SetUtf8(QWidget* w, const char* name, const std::string& text) {
  SetText(w, name, "UTF8_STRING", text);
}

void QtX11Properties::SetText(QWidget* w, const char* name, const char* type, const std::string& bytes) {
  xcb_connection_t* c = Connection();
  if (c == nullptr) return;
  const xcb_atom_t atom = Atom(c, name), typeAtom = Atom(c, type);
  if (atom == XCB_ATOM_NONE || typeAtom == XCB_ATOM_NONE) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, Window(w), atom, typeAtom, 8, static_cast<uint32_t>(bytes.size()),
                      bytes.data());
  xcb_flush(c);
}

std::vector<std::string> QtX11Properties::AtomNames(QWidget* w, const char* name) {
  std::vector<std::string> out;
  xcb_connection_t* c = Connection();
  if (c == nullptr) return out;
  const xcb_atom_t atom = Atom(c, name);
  if (atom == XCB_ATOM_NONE) return out;
  std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, Window(w), atom, XCB_ATOM_ATOM, 0, 1024), nullptr));
  if (!r || r->format != 32) return out;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
  const int n = xcb_get_property_value_length(r.get()) / 4;
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<xcb_get_atom_name_reply_t, FreeDeleter> nr(
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr));
    if (nr) out.emplace_back(xcb_get_atom_name_name(nr.get()), static_cast<size_t>(xcb_get_atom_name_name_length(nr.get())));
  }
  return out;
}
