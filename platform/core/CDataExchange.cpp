// CDataExchange and DDX_Text: moving member values to and from controls.
#include "CDataExchange.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "CWnd.h"

bool CDataExchange::ReadText(int nIDC, std::string& out) const {
  CString s;
  if (m_pDlgWnd->GetDlgItem(nIDC) == nullptr) return false;
  m_pDlgWnd->GetDlgItemText(nIDC, s);
  out = s.str();
  return true;
}

void CDataExchange::WriteText(int nIDC, const std::string& text) const {
  CWnd* ctrl = m_pDlgWnd->GetDlgItem(nIDC);
  if (ctrl == nullptr) return;
  CString current;
  ctrl->GetWindowText(current);
  if (current.str() == text) return;
  ctrl->SetWindowText(text.c_str());
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->failed()) return;
  if (pDX->m_bSaveAndValidate) {
    std::string text;
    if (!pDX->ReadText(nIDC, text)) return pDX->Fail();
    // An integer in decimal, optionally signed, with surrounding blanks allowed.
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(begin, &end, 10);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    if (end == begin || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return pDX->Fail();
    value = static_cast<int>(v);
  } else {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", value);
    pDX->WriteText(nIDC, buf);
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  if (pDX->failed()) return;
  if (pDX->m_bSaveAndValidate) {
    std::string text;
    if (!pDX->ReadText(nIDC, text)) return pDX->Fail();
    value = CString(std::move(text));
  } else {
    pDX->WriteText(nIDC, value.str());
  }
}
