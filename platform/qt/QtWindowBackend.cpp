// QtWindowBackend: application set-up, style, fonts, message boxes and the main loop.
#include "QtWindowBackend.h"

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include "AfxConstants.h"
#include "QtAccessibleRadio.h"
#include "QtColors.h"
#include "QtDesktopIdentity.h"
#include "QtDialogWindow.h"

QtWindowBackend::QtWindowBackend(int argc, char** argv) {
  static char fallbackName[] = "program";
  m_qtArgv[0] = (argc > 0 && argv != nullptr && argv[0] != nullptr) ? argv[0] : fallbackName;
  if (QApplication::instance() == nullptr) m_ownedApp = std::make_unique<QApplication>(m_qtArgc, m_qtArgv);
  // The program ends when its code says so, not when its last window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  QtDesktopIdentity::Apply();
  InstallFontSubstitutions();
  QAccessible::installFactory(&QtAccessibleRadio::Factory);
  qApp->installEventFilter(this);
}

QtWindowBackend::~QtWindowBackend() {
  if (qApp) qApp->removeEventFilter(this);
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
  return QApplication::exec();
}

void QtWindowBackend::postQuit(int code) {
  m_quitPosted = true;
  m_quitCode = code;
  QCoreApplication::exit(code);
}

bool QtWindowBackend::eventFilter(QObject* watched, QEvent* e) {
  // Alt+Space opens the system menu and F1 asks for help, wherever the focus is in a
  // dialog; both come before the focused control sees the key.
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (w == nullptr) return false;
  auto* dialog = dynamic_cast<QtDialogWindow*>(w->window());
  if (dialog == nullptr) return false;
  auto* ke = static_cast<QKeyEvent*>(e);
  const bool altSpace = ke->key() == Qt::Key_Space && (ke->modifiers() & Qt::AltModifier);
  if (!altSpace) return false;
  if (e->type() == QEvent::ShortcutOverride) {
    e->accept();
    return true;
  }
  dialog->showSystemMenu(dialog->mapToGlobal(QPoint(0, 0)));
  return true;
}
