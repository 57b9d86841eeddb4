// CRuntimeClass: run-time class information: a class name and the base class, enough to
// ask whether an object is of a class or derived from it.
#pragma once

#include "AfxTypes.h"

struct CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;

  BOOL IsDerivedFrom(const CRuntimeClass* pBase) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass)
      if (c == pBase) return TRUE;
    return FALSE;
  }
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                   \
public:                                               \
  static const CRuntimeClass* GetThisClass();         \
  const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                   \
  const CRuntimeClass* class_name::GetThisClass() {                                      \
    static const CRuntimeClass info{#class_name, RUNTIME_CLASS(base_class_name)};        \
    return &info;                                                                        \
  }                                                                                      \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return GetThisClass(); }
