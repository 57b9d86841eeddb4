// LayerExchangeDialog: the message map of the test dialog.
#include "LayerExchangeDialog.h"

BEGIN_MESSAGE_MAP(LayerExchangeDialog, CDialog)
  ON_EN_CHANGE(IDC_ANSWER1, OnTextChange)
END_MESSAGE_MAP()
