// CpimoxDlg: construction, data exchange and the message map of the practice sheet.
#include "CpimoxDlg.h"

IMPLEMENT_DYNAMIC(CpimoxDlg, CDialog)

namespace {
constexpr UINT kTemplate = 102;
constexpr UINT kIcon = 128;
}  // namespace

CpimoxDlg::CpimoxDlg(CWnd* pParent) : CDialog(kTemplate, pParent), m_hDialogIcon(nullptr) {
  for (auto& s : m_strAnswer) s = "";
  for (auto& s : m_strMark) s = "";
  m_hDialogIcon = AfxGetApp()->LoadIcon(kIcon);
}

CpimoxDlg::~CpimoxDlg() = default;

void CpimoxDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < 72; ++i) DDX_Text(pDX, AnswerId(i), m_strAnswer[i]);
  for (int i = 0; i < 72; ++i) DDX_Text(pDX, MarkId(i), m_strMark[i]);
}

// The nine answer fields of table t, multipliers 1 to 9.
#define PIMOX_ANSWERS_OF_TABLE(t)                                                                   \
  ON_EN_CHANGE(1000 + 9 * ((t) - 2) + 0, OnChangeAnswer) ON_EN_CHANGE(1000 + 9 * ((t) - 2) + 1, OnChangeAnswer) \
  ON_EN_CHANGE(1000 + 9 * ((t) - 2) + 2, OnChangeAnswer) ON_EN_CHANGE(1000 + 9 * ((t) - 2) + 3, OnChangeAnswer) \
  ON_EN_CHANGE(1000 + 9 * ((t) - 2) + 4, OnChangeAnswer) ON_EN_CHANGE(1000 + 9 * ((t) - 2) + 5, OnChangeAnswer) \
  ON_EN_CHANGE(1000 + 9 * ((t) - 2) + 6, OnChangeAnswer) ON_EN_CHANGE(1000 + 9 * ((t) - 2) + 7, OnChangeAnswer) \
  ON_EN_CHANGE(1000 + 9 * ((t) - 2) + 8, OnChangeAnswer)
#define PIMOX_CLEAR_ENTRY(T, ID) ON_BN_CLICKED(ID, OnClearTable##T)

BEGIN_MESSAGE_MAP(CpimoxDlg, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  PIMOX_ANSWERS_OF_TABLE(2)
  PIMOX_ANSWERS_OF_TABLE(3)
  PIMOX_ANSWERS_OF_TABLE(4)
  PIMOX_ANSWERS_OF_TABLE(5)
  PIMOX_ANSWERS_OF_TABLE(6)
  PIMOX_ANSWERS_OF_TABLE(7)
  PIMOX_ANSWERS_OF_TABLE(8)
  PIMOX_ANSWERS_OF_TABLE(9)
  PIMOX_FOR_EACH_TABLE(PIMOX_CLEAR_ENTRY)
END_MESSAGE_MAP()

#undef PIMOX_CLEAR_ENTRY
#undef PIMOX_ANSWERS_OF_TABLE
