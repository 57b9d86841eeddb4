// CDialog: a dialog built from a dialog template and run modally.
#pragma once

#include <memory>

#include "CWnd.h"
#include "DialogManager.h"
#include "DialogTemplate.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Creates the window from the template, runs it until EndDialog, destroys it and
  // returns the value given to EndDialog; -1 when the window cannot be created.
  virtual std::intptr_t DoModal();
  // Creates and shows the window without a modal loop of its own (a modeless dialog);
  // it lives until DestroyWindow or EndDialog.
  BOOL Create();
  virtual BOOL OnInitDialog();
  // The value given to EndDialog, -1 while the dialog has not ended.
  int endResult() const { return m_bEnded ? m_nResult : -1; }
  void EndDialog(int nResult);
  BOOL OnCmdMsg(UINT nID, int nCode) override;

protected:
  virtual void OnOK();
  virtual void OnCancel();
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  UINT m_nIDHelp;

  DECLARE_MESSAGE_MAP()

private:
  // Builds the window from the template and runs WM_INITDIALOG; false if impossible.
  bool CreateFromTemplate();
  UINT m_nIDTemplate;
  std::unique_ptr<afx::DialogTemplate> m_template;
  std::unique_ptr<afx::DialogManager> m_rules;
  CWnd* m_pOwner = nullptr;
  bool m_bEnded = false;
  int m_nResult = -1;
};
