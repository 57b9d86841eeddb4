// LayerExchangeDialog: the message map of the test dialog.
#include "LayerExchangeDialog.h"

BEGIN_MESSAGE_MAP(LayerExchangeDialog, CDialog)
  ON_EN_CHANGE(1026, OnTextChange)
END_MESSAGE_MAP()
