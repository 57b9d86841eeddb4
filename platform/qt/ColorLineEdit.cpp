// ColorLineEdit: colour formats over an edit's text.
#include "ColorLineEdit.h"

#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <algorithm>
#include <limits>

#include "QtColors.h"
#include "UserTextLimit.h"
#include "UserTextValidator.h"

ColorLineEdit::ColorLineEdit(QWidget* parent) : QLineEdit(parent), m_limit(new UserTextValidator(this)) {
  // A text the program writes is never cut short: the limit on the user's input is
  // the validator's, which knows whose change it sees.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(m_limit);
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    m_limit->setShown(text);
    if (m_userEventDepth == 0 && !m_applying) applyFormats();
  });
}

void ColorLineEdit::setProgramText(const QString& text) {
  m_limit->setProgramWriting(true);
  setText(text);
  m_limit->setProgramWriting(false);
}

void ColorLineEdit::setColors(const afx::ControlColors& colors) {
  m_colors = colors;
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(colors.brush));
  p.setColor(QPalette::Text, ToQColor(colors.text));
  setPalette(p);
  // An empty text has nothing to colour (the usual case as the dialog is made): the
  // formats come with its first text, as they come again with every change of it.
  if (!text().isEmpty()) applyFormats();
}

QTextCharFormat ColorLineEdit::colorFormat() const {
  QTextCharFormat f;
  f.setForeground(ToQColor(m_colors->text));
  if (m_colors->opaque) f.setBackground(ToQColor(m_colors->background));
  return f;
}

void ColorLineEdit::applyFormats() {
  if (!m_colors || m_applying) return;
  QList<QInputMethodEvent::Attribute> attrs;
  attrs << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, -cursorPosition(),
                                        static_cast<int>(text().size()), colorFormat());
  QInputMethodEvent ev(QString(), attrs);
  m_applying = true;
  // A read-only edit takes no input-method events; the formats are not input.
  const bool ro = isReadOnly();
  if (ro) setReadOnly(false);
  QLineEdit::inputMethodEvent(&ev);
  if (ro) setReadOnly(true);
  m_applying = false;
}

void ColorLineEdit::keyPressEvent(QKeyEvent* e) {
  ++m_userEventDepth;
  QLineEdit::keyPressEvent(e);
  --m_userEventDepth;
  applyFormats();
}

QVariant ColorLineEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  // A read-only edit takes no text from an input method either.
  if (query == Qt::ImEnabled && isReadOnly()) return false;
  return QLineEdit::inputMethodQuery(query);
}

QString ColorLineEdit::withinLimit(const QInputMethodEvent& e) const {
  // Qt lays a commit out before its validator sees it: one beyond the limit is cut
  // here to what can fit once the selection and the replaced text are gone (the
  // validator then keeps the exact rule).
  const QString& commit = e.commitString();
  const qsizetype rest = std::max<qsizetype>(0, text().size() - selectedText().size() - e.replacementLength());
  const std::size_t keep =
      afx::UserInsertion(static_cast<std::size_t>(rest), UserTextValidator::Units(commit));
  return keep == static_cast<std::size_t>(commit.size()) ? commit : commit.left(static_cast<qsizetype>(keep));
}

void ColorLineEdit::inputMethodEvent(QInputMethodEvent* e) {
  if (isReadOnly()) {
    e->ignore();
    return;
  }
  if (m_applying) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  // Keep the input method's own formats (a composition's underline) and add our
  // colours to them and to the committed text on both sides of the composition.
  const QTextCharFormat ours = m_colors ? colorFormat() : QTextCharFormat();
  QList<QInputMethodEvent::Attribute> attrs;
  for (const auto& a : e->attributes()) {
    if (a.type == QInputMethodEvent::TextFormat && m_colors) {
      QTextCharFormat f = a.value.value<QTextFormat>().toCharFormat();
      f.merge(ours);
      attrs << QInputMethodEvent::Attribute(a.type, a.start, a.length, f);
    } else {
      attrs << a;
    }
  }
  const int preedit = static_cast<int>(e->preeditString().size());
  if (preedit > 0 && m_colors) {
    const int before = cursorPosition() + e->replacementStart();
    const int after = static_cast<int>(text().size()) - cursorPosition();
    attrs << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, -before, before, ours);
    attrs << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, preedit, after, ours);
  }
  QInputMethodEvent ev(e->preeditString(), attrs);
  ev.setCommitString(withinLimit(*e), e->replacementStart(), e->replacementLength());
  ++m_userEventDepth;
  QLineEdit::inputMethodEvent(&ev);
  --m_userEventDepth;
  e->setAccepted(ev.isAccepted());
  if (preedit == 0) applyFormats();
}
