// Message maps: static tables that bind a message, notification code and control
// identifier to a handler. Each entry's handler is a small thunk generated from the
// member function, so the tables stay plain constant data.
#pragma once

#include "AfxConstants.h"
#include "AfxTypes.h"

class CCmdTarget;
class CDC;
class CWnd;

struct MSG {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

namespace afx {

using MsgThunk = LRESULT (*)(CCmdTarget*, const MSG&);

// The arguments of a control-colour request travel in lParam.
struct CtlColorArgs {
  CDC* pDC;
  CWnd* pWnd;
  UINT nCtlColor;
};

template <class T>
struct MemberOf;
template <class C, class R, class... A>
struct MemberOf<R (C::*)(A...)> {
  using Class = C;
};

template <auto F>
LRESULT CommandThunk(CCmdTarget* target, const MSG&) {
  using C = typename MemberOf<decltype(F)>::Class;
  (static_cast<C*>(target)->*F)();
  return 0;
}

template <auto F>
LRESULT CtlColorThunk(CCmdTarget* target, const MSG& msg) {
  using C = typename MemberOf<decltype(F)>::Class;
  const auto* args = reinterpret_cast<const CtlColorArgs*>(msg.lParam);
  return reinterpret_cast<LRESULT>((static_cast<C*>(target)->*F)(args->pDC, args->pWnd, args->nCtlColor));
}

template <auto F>
LRESULT SysCommandThunk(CCmdTarget* target, const MSG& msg) {
  using C = typename MemberOf<decltype(F)>::Class;
  (static_cast<C*>(target)->*F)(static_cast<UINT>(msg.wParam), msg.lParam);
  return 0;
}

template <auto F>
LRESULT QueryIconThunk(CCmdTarget* target, const MSG&) {
  using C = typename MemberOf<decltype(F)>::Class;
  return reinterpret_cast<LRESULT>((static_cast<C*>(target)->*F)());
}

}  // namespace afx

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;
  UINT nID;
  UINT nLastID;
  afx::MsgThunk pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

#define afx_msg

#define DECLARE_MESSAGE_MAP()                 \
protected:                                    \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                              \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                         \
    using ThisClass [[maybe_unused]] = theClass;                            \
    using TheBaseClass = baseClass;                                         \
    static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                    \
  {0, 0, 0, 0, nullptr}};                                                    \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, &entries[0]}; \
  return &map;                                                               \
  }

#define ON_COMMAND(id, memberFxn) {WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), &afx::CommandThunk<&ThisClass::memberFxn>},
#define ON_CONTROL(code, id, memberFxn) {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), &afx::CommandThunk<&ThisClass::memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_WM_CTLCOLOR() {WM_CTLCOLOR, 0, 0, 0, &afx::CtlColorThunk<&ThisClass::OnCtlColor>},
#define ON_WM_SYSCOMMAND() {WM_SYSCOMMAND, 0, 0, 0, &afx::SysCommandThunk<&ThisClass::OnSysCommand>},
#define ON_WM_PAINT() {WM_PAINT, 0, 0, 0, &afx::CommandThunk<&ThisClass::OnPaint>},
#define ON_WM_QUERYDRAGICON() {WM_QUERYDRAGICON, 0, 0, 0, &afx::QueryIconThunk<&ThisClass::OnQueryDragIcon>},
