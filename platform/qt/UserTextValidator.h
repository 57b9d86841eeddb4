// UserTextValidator: the edit control's limit on what the user enters, for a QLineEdit.
// Qt runs a line edit's validator on every change of its text before it lays the new
// text out, so a paste or a commit beyond the limit is cut before it costs anything;
// the edit's own maximum length is left unlimited, since the program's writes are not
// limited and Qt would cut those too.
#pragma once

#include <QString>
#include <QValidator>
#include <string_view>

class UserTextValidator : public QValidator {
public:
  explicit UserTextValidator(QObject* parent) : QValidator(parent) {}
  // The text the edit shows now: the one the next change starts from.
  void setShown(const QString& text) { m_shown = text; }
  // True while the program writes the text: that is taken whole.
  void setProgramWriting(bool writing) { m_programWriting = writing; }
  State validate(QString& input, int& pos) const override;
  // A QString's UTF-16 code units, as the core's rule takes them.
  static std::u16string_view Units(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
  }

private:
  QString m_shown;
  bool m_programWriting = false;
};
