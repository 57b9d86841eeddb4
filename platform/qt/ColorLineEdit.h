// ColorLineEdit: an edit control whose text can be drawn in a chosen colour on a chosen
// background behind the glyphs only, the rest of the field in the brush colour. The
// colours are laid over the text as text formats, and kept through typing and through
// input-method composition.
#pragma once

#include <QLineEdit>
#include <optional>

#include "WindowBackend.h"

class ColorLineEdit : public QLineEdit {
public:
  explicit ColorLineEdit(QWidget* parent);
  void setColors(const afx::ControlColors& colors);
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
  std::optional<afx::ControlColors> m_colors;
  bool m_applying = false;
  int m_userEventDepth = 0;
};
