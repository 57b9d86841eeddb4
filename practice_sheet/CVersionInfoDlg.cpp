// CVersionInfoDlg: template 100, no members, an empty message map.
#include "CVersionInfoDlg.h"

IMPLEMENT_DYNAMIC(CVersionInfoDlg, CDialog)

CVersionInfoDlg::CVersionInfoDlg() : CDialog(100) {}

void CVersionInfoDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BEGIN_MESSAGE_MAP(CVersionInfoDlg, CDialog)
END_MESSAGE_MAP()
