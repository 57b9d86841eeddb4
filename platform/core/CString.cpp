// CString: formatting and loading from string resources.
#include "CString.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "ResourceApi.h"

BOOL CString::LoadString(UINT nID) {
  std::string text;
  const bool found = afx::LoadStringResource(AfxGetResourceHandle(), nID, text);
  m_str = found ? std::move(text) : std::string();
  return found && !m_str.empty();
}

void CString::Format(const char* fmt, ...) {
  // No format, no text: vsnprintf needs a format string.
  if (fmt == nullptr) {
    m_str.clear();
    return;
  }
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n < 0) {
    m_str.clear();
  } else {
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    m_str.assign(buf.data(), static_cast<size_t>(n));
  }
  va_end(args);
}
