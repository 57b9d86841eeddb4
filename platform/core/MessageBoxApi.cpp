// AfxMessageBox: the application's standard message box.
#include "MessageBoxApi.h"

#include "AfxConstants.h"
#include "CWinApp.h"
#include "ProcessSlot.h"
#include "WindowBackend.h"

namespace afx {
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) { return ReplaceInProcessSlot(std::move(hook)); }
}  // namespace afx

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT) {
  // A box with OK (or OK and Cancel) whose style names no icon gets the exclamation
  // icon; the caption is the application's title.
  if ((nType & MB_ICONMASK) == 0 && (nType & MB_TYPEMASK) <= MB_OKCANCEL) nType |= MB_ICONEXCLAMATION;
  afx::MessageBoxRequest req;
  req.text = lpszText ? lpszText : "";
  const CWinApp* app = AfxGetApp();
  req.caption = (app && app->m_pszAppName) ? app->m_pszAppName : "";
  req.style = nType;
  if (const auto& hook = afx::ProcessSlot<afx::MessageBoxHook>()) return hook(req);
  afx::WindowBackend* backend = afx::CurrentWindowBackend();
  return backend ? backend->messageBox(req.text, req.caption, req.style) : 0;
}
