// CObject: the root of the layer's classes; carries run-time class information.
#pragma once

#include "CRuntimeClass.h"

class CObject {
public:
  virtual ~CObject() = default;
  static const CRuntimeClass* GetThisClass();
  virtual const CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

protected:
  CObject() = default;
};
