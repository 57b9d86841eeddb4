// The layer's public surface for dialog applications: include this one header.
#pragma once

#include "AfxConstants.h"
#include "AfxTypes.h"
#include "BrushData.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "CMenu.h"
#include "CPaintDC.h"
#include "CRect.h"
#include "CString.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "MessageBoxApi.h"
#include "ResourceApi.h"
#include "SystemApi.h"
