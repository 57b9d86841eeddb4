// Message dispatch under nesting: a command that arrives while another handler runs a
// modal loop is the current message of its own handler, and the outer handler's
// message is current again once the inner one returns, at any depth.
#include <QTest>

#include "DialogTestEnvironment.h"
#include "NestingDialog.h"
#include "resource.h"

namespace {
// Sends the click notification of control nID to the dialog, as the window does.
void Click(CWnd& dlg, int nID) {
  dlg.SendMessage(WM_COMMAND, (static_cast<WPARAM>(BN_CLICKED) << 16) | static_cast<WORD>(nID),
                  reinterpret_cast<LPARAM>(dlg.GetDlgItem(nID)));
}
}  // namespace

class TestDispatch : public QObject {
  Q_OBJECT
private slots:
  void init() { DialogTestEnvironment::Install(); }

  void nestedCommandsSeeTheirOwnMessage() {
    NestingDialog dlg;
    dlg.Create();
    dlg.m_inBox = [&dlg] {
      Click(dlg, IDC_DIGIT6_4);
      Click(dlg, IDC_DIGIT6_2);
    };
    Click(dlg, IDC_JUDGE);
    QCOMPARE(dlg.m_seen, (std::vector<int>{IDC_JUDGE, IDC_DIGIT6_4, IDC_DIGIT6_2, IDC_JUDGE}));
    QVERIFY(CCmdTarget::GetCurrentMessage() == nullptr);
    dlg.DestroyWindow();
  }

  void nestingTwoDeep() {
    // The inner command itself nests the outer handler once more.
    NestingDialog dlg;
    dlg.Create();
    int depth = 0;
    dlg.m_inBox = [&] {
      if (++depth == 1) Click(dlg, IDC_JUDGE);
      Click(dlg, IDC_DIGIT6_4);
    };
    Click(dlg, IDC_JUDGE);
    QCOMPARE(dlg.m_seen, (std::vector<int>{IDC_JUDGE, IDC_JUDGE, IDC_DIGIT6_4, IDC_JUDGE, IDC_DIGIT6_4, IDC_JUDGE}));
    dlg.DestroyWindow();
  }

  void commandWithoutMessage() {
    // A command handled by a direct call has its own message, not the one running.
    NestingDialog dlg;
    dlg.Create();
    dlg.m_inBox = [&dlg] { dlg.OnCmdMsg(IDC_DIGIT6_2, BN_CLICKED); };
    Click(dlg, IDC_JUDGE);
    QCOMPARE(dlg.m_seen, (std::vector<int>{IDC_JUDGE, IDC_DIGIT6_2, IDC_JUDGE}));
    dlg.DestroyWindow();
  }
};

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
