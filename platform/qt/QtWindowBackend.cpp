// QtWindowBackend: application set-up, style, fonts, message boxes and the main loop.
#include "QtWindowBackend.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include "AfxConstants.h"
#include "QtAccessibleDialog.h"
#include "QtAccessibleRadio.h"
#include "QtAnnouncer.h"
#include "QtColors.h"
#include "QtDesktopIdentity.h"
#include "QtDialogWindow.h"

namespace {
// Set while an application object made by a backend exists.
std::atomic<bool> g_ownedAppAlive{false};

// The file name of the program's path, for messages.
std::string ProgramName(const char* argv0) {
  const std::string path = argv0 != nullptr && *argv0 != '\0' ? argv0 : "program";
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An environment variable's value, or null when it is unset or empty.
const char* EnvValue(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? v : nullptr;
}

[[noreturn]] void FailStart(const std::string& program, const std::string& why) {
  std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

// What the environment says about displays, for messages: "DISPLAY=:0, WAYLAND_DISPLAY unset".
std::string DisplayEnvironment() {
  const auto describe = [](const char* name) {
    const char* v = EnvValue(name);
    return std::string(name) + (v ? std::string("=") + v : std::string(" unset"));
  };
  const std::string platform = EnvValue("QT_QPA_PLATFORM") ? describe("QT_QPA_PLATFORM") + ", " : std::string();
  return platform + describe("DISPLAY") + ", " + describe("WAYLAND_DISPLAY");
}

// While the application object is being made, Qt's messages are held back. A fatal
// message then means that no platform plugin could reach a display: instead of Qt's
// abort, the program says so in one line and ends with a failure code. Once the object
// exists, the held messages go on to the previous handler.
struct {
  std::mutex mutex;
  std::string program;
  QtMessageHandler previous = nullptr;
  QString reason;  // what went wrong, in the words of Qt's first message about it
  bool waylandPluginMissing = false;
  std::vector<std::tuple<QtMsgType, std::string, QString>> held;  // type, category, text
} g_startup;

void HandleStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::lock_guard lock(g_startup.mutex);
  if (type == QtFatalMsg) {
    std::string why = "cannot open the display (" + DisplayEnvironment() + ")";
    if (!g_startup.reason.isEmpty()) why += ": " + g_startup.reason.toStdString();
    if (g_startup.waylandPluginMissing) why += "; install qt6-wayland";
    FailStart(g_startup.program, why + "; a running desktop session is needed");
  }
  const std::string category = context.category ? context.category : "";
  // The first complaint of the platform plugins, or about the display, names the cause.
  const bool aboutDisplay = category.rfind("qt.qpa", 0) == 0 || text.contains(QLatin1String("display"), Qt::CaseInsensitive);
  if (g_startup.reason.isEmpty() && type != QtDebugMsg && aboutDisplay) {
    g_startup.reason = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    while (g_startup.reason.endsWith(QLatin1Char('.'))) g_startup.reason.chop(1);
  }
  if (text.contains(QLatin1String("find the Qt platform plugin \"wayland\""))) g_startup.waylandPluginMissing = true;
  g_startup.held.emplace_back(type, category, text);
}

void HoldStartupMessages(const std::string& program) {
  g_startup.program = program;
  // Qt hands back its default handler when no other was installed.
  g_startup.previous = qInstallMessageHandler(&HandleStartupMessage);
}

void ReleaseStartupMessages() {
  qInstallMessageHandler(g_startup.previous);
  for (const auto& [type, category, text] : g_startup.held) {
    const QMessageLogContext context(nullptr, 0, nullptr, category.c_str());
    if (g_startup.previous) g_startup.previous(type, context, text);
  }
  g_startup.held.clear();
}

// Qt's xcb plugin calls exit() when the connection to the X server breaks, from inside
// event processing: the running dialog, its event loop and the application object are
// still on the stack. Destroying any of them from the exit path crashes, so an exit()
// while the application object lives ends the process at once with a failure code,
// before the destructors of static objects run. (Qt's Wayland plugin ends with
// _exit() itself.)
void EndAtExitWhileRunning() {
  if (!g_ownedAppAlive.load()) return;
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}
}  // namespace

void QtWindowBackend::RequireDisplay(const std::string& program) {
  // An explicit QT_QPA_PLATFORM (offscreen, xcb, wayland ...) is Qt's to honour; without
  // it Qt picks X11 or Wayland from the session, and each needs its variable.
  if (EnvValue("QT_QPA_PLATFORM") || EnvValue("DISPLAY") || EnvValue("WAYLAND_DISPLAY")) return;
  FailStart(program, "no display: DISPLAY and WAYLAND_DISPLAY are unset; start " + program +
                         " from a desktop session (X11 or Wayland)");
}

QtWindowBackend::QtWindowBackend(int argc, char** argv) {
  static char fallbackName[] = "program";
  m_qtArgv[0] = (argc > 0 && argv != nullptr && argv[0] != nullptr) ? argv[0] : fallbackName;
  if (QApplication::instance() == nullptr) {
    const std::string program = ProgramName(m_qtArgv[0]);
    RequireDisplay(program);
    HoldStartupMessages(program);
    m_ownedApp = std::make_unique<QApplication>(m_qtArgc, m_qtArgv);
    ReleaseStartupMessages();
    g_ownedAppAlive = true;
  }
  // The program ends when its code says so, not when its last window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  QtDesktopIdentity::Apply();
  InstallFontSubstitutions();
  QAccessible::installFactory(&QtAccessibleRadio::Factory);
  QAccessible::installFactory(&QtAccessibleDialog::Factory);
  QAccessible::installFactory(&QtAnnouncer::Factory);
}

QtWindowBackend::~QtWindowBackend() {
  if (m_ownedApp) g_ownedAppAlive = false;
}

void QtWindowBackend::GuardExitPath() {
  // Registered when events are first processed, after the backend's owner (a static
  // slot) exists: handlers run in reverse order, so this one runs before its destructor.
  static const bool registered = [] { return std::atexit(&EndAtExitWhileRunning) == 0; }();
  (void)registered;
}

void QtWindowBackend::InstallFontSubstitutions() {
  const QStringList mincho{QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho")};
  const QStringList pmincho{QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho")};
  const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic")};
  const QStringList pgothic{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};
  QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), mincho);
  QFont::insertSubstitutions(QStringLiteral("MS Mincho"), mincho);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"), pmincho);
  QFont::insertSubstitutions(QStringLiteral("MS PMincho"), pmincho);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
  QFont::insertSubstitutions(QStringLiteral("MS Gothic"), gothic);
  QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), pgothic);
  QFont::insertSubstitutions(QStringLiteral("MS PGothic"), pgothic);
  QFont::insertSubstitutions(QStringLiteral("MS UI Gothic"), pgothic);
  QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg"), pgothic);
  QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg 2"), pgothic);
}

void QtWindowBackend::chooseStyle(bool themed) {
  if (m_styleChosen) return;
  m_styleChosen = true;
  QStyle* style = QStyleFactory::create(themed ? QStringLiteral("Fusion") : QStringLiteral("Windows"));
  if (style == nullptr) return;
  QApplication::setStyle(style);
  QApplication::setPalette(style->standardPalette());
}

std::unique_ptr<afx::NativeWindow> QtWindowBackend::createDialog(const afx::DialogTemplate& t,
                                                                 const afx::DialogManager& rules,
                                                                 afx::WindowEvents& events, afx::NativeWindow* owner,
                                                                 bool themed) {
  chooseStyle(themed);
  GuardExitPath();
  return std::make_unique<QtDialogWindow>(t, rules, events, dynamic_cast<QtDialogWindow*>(owner));
}

int QtWindowBackend::messageBox(std::string_view text, std::string_view caption, UINT style) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: icon = QMessageBox::Question; break;
    case MB_ICONEXCLAMATION: icon = QMessageBox::Warning; break;
    case MB_ICONASTERISK: icon = QMessageBox::Information; break;
    default: break;
  }
  const bool okCancel = (style & MB_TYPEMASK) == MB_OKCANCEL;
  QMessageBox box(icon, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  okCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.setTextFormat(Qt::PlainText);
  GuardExitPath();
  const int r = box.exec();
  return r == QMessageBox::Cancel ? IDCANCEL : IDOK;
}

int QtWindowBackend::systemMetric(int index) const {
  const QScreen* s = QGuiApplication::primaryScreen();
  switch (index) {
    case SM_CXSCREEN: return s ? s->geometry().width() : 0;
    case SM_CYSCREEN: return s ? s->geometry().height() : 0;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}

COLORREF QtWindowBackend::sysColor(int index) const {
  const QPalette p = QApplication::palette();
  switch (index) {
    case COLOR_WINDOW: return ToColorRef(p.color(QPalette::Base));
    case COLOR_WINDOWTEXT: return ToColorRef(p.color(QPalette::WindowText));
    case COLOR_BTNFACE: return ToColorRef(p.color(QPalette::Button));
    default: return ToColorRef(p.color(QPalette::Window));
  }
}

int QtWindowBackend::runMessageLoop() {
  if (m_quitPosted) return m_quitCode;
  GuardExitPath();
  return QApplication::exec();
}

void QtWindowBackend::postQuit(int code) {
  m_quitPosted = true;
  m_quitCode = code;
  QCoreApplication::exit(code);
}

