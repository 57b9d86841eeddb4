// ModuleWalk: what the fuzz targets do with a parsed resource module: every entry is
// reached through the resource API and decoded by the layer's own reader for its type,
// the way the programs would use it. Findings surface as sanitizer reports or aborts.
#pragma once

#include <cstdlib>
#include <string>

#include "AfxConstants.h"
#include "DialogTemplate.h"
#include "IconData.h"
#include "Module.h"
#include "ResourceApi.h"
#include "WaveImage.h"

namespace fuzz {

// Aborts (a finding) when a property the layer promises does not hold.
inline void Check(bool ok) {
  if (!ok) std::abort();
}

// Every string of one string block (block n holds the identifiers (n - 1) * 16 … + 15).
inline void WalkStringBlock(const afx::Module& module, WORD block) {
  if (block == 0) return;
  for (UINT slot = 0; slot < 16; ++slot) {
    std::string s;
    if (afx::LoadStringResource(&module, (UINT(block) - 1) * 16 + slot, s)) Check(!s.empty());
  }
}

// A resource type or name as the API takes it; a string name is kept in `holder`.
inline LPCSTR ApiName(const afx::ResourceName& n, std::string& holder) {
  if (n.isId) return MAKEINTRESOURCEA(n.id);
  holder = afx::Utf16ToUtf8(n.name);
  return holder.c_str();
}

inline void WalkEntry(const afx::Module& module, const afx::ResourceEntry& e) {
  // The entry through the public lookup: the same data comes back.
  std::string typeText, nameText;
  const LPCSTR type = ApiName(e.type, typeText);
  const LPCSTR name = ApiName(e.name, nameText);
  if (HRSRC h = FindResourceA(&module, name, type)) {
    HGLOBAL g = LoadResource(&module, h);
    Check(g != nullptr);
    const auto* p = static_cast<const std::byte*>(LockResource(g));
    const DWORD size = SizeofResource(&module, h);
    volatile std::byte sink{};
    if (size > 0) sink = p[0] ^ p[size - 1];
    (void)sink;
    FreeResource(g);
  }

  if (!e.type.isId) {
    if (e.type.name == u"SOUND") {
      if (auto w = afx::ParseWaveImage(e.data)) (void)w->Duration();
    }
    return;
  }
  switch (e.type.id) {
    case RT_DIALOG_ID:
      if (auto t = afx::DialogTemplate::Parse(e.data))
        for (const auto& item : t->items) (void)item.kind();
      break;
    case RT_STRING_ID:
      if (e.name.isId) WalkStringBlock(module, e.name.id);
      break;
    case RT_GROUP_ICON_ID:
      if (auto icon = afx::IconData::FromGroup(&module, e.data, 32)) Check(!icon->icoFile().empty());
      break;
    default:
      break;
  }
}

inline void WalkModule(const afx::Module& module) {
  for (const auto& e : module.resources().entries()) WalkEntry(module, e);
}

}  // namespace fuzz
