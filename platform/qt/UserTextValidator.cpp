// UserTextValidator: a user's change to a line edit, cut to the edit control's limit.
#include "UserTextValidator.h"

#include "UserTextLimit.h"

QValidator::State UserTextValidator::validate(QString& input, int& pos) const {
  if (m_programWriting) return Acceptable;
  if (auto fit = afx::FitUserEdit(Units(m_shown), Units(input), static_cast<std::size_t>(pos))) {
    input = QString::fromUtf16(fit->text.data(), static_cast<qsizetype>(fit->text.size()));
    pos = static_cast<int>(fit->cursor);
  }
  return Acceptable;
}
