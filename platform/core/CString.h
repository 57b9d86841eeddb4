// CString: the layer's byte string. Text is multibyte in the process code page, which
// on Linux is UTF-8; comparisons are byte for byte.
#pragma once

#include <string>
#include <string_view>

#include "AfxTypes.h"

class CString {
public:
  CString() = default;
  CString(const char* psz) : m_str(psz ? psz : "") {}
  CString(std::string_view sv) : m_str(sv) {}
  CString(const std::string& s) : m_str(s) {}
  CString(std::string&& s) : m_str(std::move(s)) {}

  CString& operator=(const char* psz) {
    // A new string moved in: gcc 12 takes std::string's in-place assignment of a
    // C string for an overlapping copy when it inlines it (-Wrestrict).
    m_str = std::string(psz ? psz : "");
    return *this;
  }
  CString& operator=(std::string_view sv) {
    m_str = sv;
    return *this;
  }
  CString& operator+=(const CString& s) {
    m_str += s.m_str;
    return *this;
  }
  CString& operator+=(const char* psz) {
    if (psz) m_str += psz;
    return *this;
  }
  CString& operator+=(char ch) {
    m_str += ch;
    return *this;
  }

  int GetLength() const { return static_cast<int>(m_str.size()); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  char GetAt(int i) const { return m_str.at(static_cast<size_t>(i)); }
  int Compare(const char* psz) const { return m_str.compare(psz ? psz : ""); }

  // Loads string nID from the application's resources; FALSE (and empty) when absent.
  BOOL LoadString(UINT nID);
  void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  operator LPCSTR() const { return m_str.c_str(); }
  const std::string& str() const { return m_str; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
  friend CString operator+(const CString& a, const char* b) { return CString(a.m_str + (b ? b : "")); }
  friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_str); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const char* b) { return !(a == b); }

private:
  std::string m_str;
};
