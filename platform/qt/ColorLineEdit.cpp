// ColorLineEdit: colour formats over an edit's text.
#include "ColorLineEdit.h"

#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <limits>

#include "QtColors.h"

ColorLineEdit::ColorLineEdit(QWidget* parent) : QLineEdit(parent) {
  // A text the program writes is never cut short.
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (m_userEventDepth == 0 && !m_applying) applyFormats();
  });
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

void ColorLineEdit::inputMethodEvent(QInputMethodEvent* e) {
  if (isReadOnly()) {
    e->ignore();
    return;
  }
  if (!m_colors || m_applying) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  // Keep the input method's own formats (a composition's underline) and add our
  // colours to them and to the committed text on both sides of the composition.
  const QTextCharFormat ours = colorFormat();
  QList<QInputMethodEvent::Attribute> attrs;
  for (const auto& a : e->attributes()) {
    if (a.type == QInputMethodEvent::TextFormat) {
      QTextCharFormat f = a.value.value<QTextFormat>().toCharFormat();
      f.merge(ours);
      attrs << QInputMethodEvent::Attribute(a.type, a.start, a.length, f);
    } else {
      attrs << a;
    }
  }
  const int preedit = static_cast<int>(e->preeditString().size());
  if (preedit > 0) {
    const int before = cursorPosition() + e->replacementStart();
    const int after = static_cast<int>(text().size()) - cursorPosition();
    attrs << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, -before, before, ours);
    attrs << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, preedit, after, ours);
  }
  QInputMethodEvent ev(e->preeditString(), attrs);
  ev.setCommitString(e->commitString(), e->replacementStart(), e->replacementLength());
  ++m_userEventDepth;
  QLineEdit::inputMethodEvent(&ev);
  --m_userEventDepth;
  e->setAccepted(ev.isAccepted());
  if (preedit == 0) applyFormats();
}
