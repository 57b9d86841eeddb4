// CCmdTarget: an object with a message map; finds and calls the handler for a message
// or command, walking from the most derived class's map to its bases.
#pragma once

#include "CObject.h"
#include "MessageMap.h"

class CCmdTarget : public CObject {
public:
  static const CRuntimeClass* GetThisClass();
  const CRuntimeClass* GetRuntimeClass() const override;

  // Runs the handler for command nID with notification nCode; TRUE when one ran.
  virtual BOOL OnCmdMsg(UINT nID, int nCode);
  // The message being handled on this thread (its wParam holds the sender's identifier
  // for commands), so that a handler without arguments can ask who sent it.
  static const MSG* GetCurrentMessage();

protected:
  // Makes a message the current one for the lifetime of the scope and restores the
  // previous one afterwards, at any depth of nesting: every message sent to a window
  // is the current message while its handler runs, and only then.
  class CurrentMessageScope {
  public:
    explicit CurrentMessageScope(const MSG& m);
    ~CurrentMessageScope();
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

  private:
    const MSG* m_saved;
  };

  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // The first entry for message (and, for commands, code and identifier), or nullptr.
  const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT code, UINT id) const;
  // Calls the entry's handler with `msg` as the current message.
  LRESULT Invoke(const AFX_MSGMAP_ENTRY* entry, const MSG& msg);
};
