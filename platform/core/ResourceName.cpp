// ResourceName: conversion from the API's name pointers.
#include "ResourceName.h"

#include <cstdlib>
#include <cstring>

#include "AfxTypes.h"

namespace afx {

std::optional<ResourceName> ResourceName::FromApi(LPCSTR p) {
  if (p == nullptr) return std::nullopt;
  if (IS_INTRESOURCE(p)) return Id(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(p)));
  if (p[0] == '#' && p[1] >= '0' && p[1] <= '9') {
    char* end = nullptr;
    const unsigned long v = std::strtoul(p + 1, &end, 10);
    if (*end == '\0' && v <= 0xFFFF) return Id(static_cast<WORD>(v));
    return std::nullopt;
  }
  return Text(Utf8ToUtf16(p));
}

}  // namespace afx
