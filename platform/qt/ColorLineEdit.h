// ColorLineEdit: an edit control whose text can be drawn in a chosen colour on a chosen
// background behind the glyphs only, the rest of the field in the brush colour. The
// colours are laid over the text as text formats, and kept through typing and through
// input-method composition. What the user enters stops at the edit control's limit;
// what the program writes (setProgramText) is taken whole.
#pragma once

#include <QLineEdit>
#include <optional>

#include "WindowBackend.h"

class UserTextValidator;

class ColorLineEdit : public QLineEdit {
public:
  explicit ColorLineEdit(QWidget* parent);
  void setColors(const afx::ControlColors& colors);
  // Writes the text as the program does: never cut to the user's limit.
  void setProgramText(const QString& text);
  // Lays the colour formats over the current text.
  void applyFormats();
  // True while the program itself is changing the formats (not the text).
  bool applyingFormats() const { return m_applying; }

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
  QTextCharFormat colorFormat() const;
  // An input method's commit, cut to what the edit can take from the user.
  QString withinLimit(const QInputMethodEvent& e) const;
  std::optional<afx::ControlColors> m_colors;
  UserTextValidator* m_limit;
  bool m_applying = false;
  int m_userEventDepth = 0;
};
