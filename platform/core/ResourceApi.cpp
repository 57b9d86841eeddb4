// The resource functions: lookup by type and name, loading, locking, releasing, strings.
#include "ResourceApi.h"

#include <memory>

#include "AfxConstants.h"
#include "ByteReader.h"
#include "Module.h"
#include "ProcessSlot.h"

namespace {
HINSTANCE g_resourceHandle = nullptr;
}  // namespace

HINSTANCE AfxGetResourceHandle() { return g_resourceHandle; }
void AfxSetResourceHandle(HINSTANCE hInst) { g_resourceHandle = hInst; }

HRSRC FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) {
  if (hModule == nullptr) return nullptr;
  const auto name = afx::ResourceName::FromApi(lpName);
  const auto type = afx::ResourceName::FromApi(lpType);
  if (!name || !type) return nullptr;
  return hModule->Find(*type, *name);
}

HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo) {
  if (hModule == nullptr || hResInfo == nullptr) return nullptr;
  return hModule->Load(hResInfo);
}

LPVOID LockResource(HGLOBAL hResData) {
  if (hResData == nullptr || hResData->entry == nullptr) return nullptr;
  // Resource data is read-only; the API hands it out as a plain pointer.
  return const_cast<std::byte*>(hResData->data.data());
}

DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo) {
  if (hModule == nullptr || hResInfo == nullptr) return 0;
  return static_cast<DWORD>(hResInfo->size);
}

BOOL FreeResource(HGLOBAL) { return FALSE; }  // resources live as long as the module

namespace afx {

namespace {
bool Install(std::unique_ptr<Module> module) {
  if (!module) return false;
  // The installed module lives as long as the process; a new one replaces it.
  auto& installed = ProcessSlot<std::unique_ptr<Module>>();
  installed = std::move(module);
  g_resourceHandle = installed.get();
  return true;
}
}  // namespace

bool InstallResourceImage(std::span<const std::byte> image, std::string* error) {
  return Install(Module::FromImage(image, error));
}

bool InstallResourceDirectory(std::span<const std::byte> directory, std::unique_ptr<ResourceSource> source,
                              std::string* error) {
  return Install(Module::FromDirectory(directory, std::move(source), error));
}

bool LoadStringResource(HINSTANCE module, UINT nID, std::string& out) {
  // Strings live in blocks of sixteen: block (nID / 16) + 1, slot nID % 16, each slot
  // a length-prefixed UTF-16 string.
  if (module == nullptr) return false;
  const auto* e = module->Find(ResourceName::Id(RT_STRING_ID), ResourceName::Id(static_cast<WORD>((nID >> 4) + 1)));
  if (e == nullptr) return false;
  ByteReader r(e->data);
  for (UINT slot = 0; slot < 16; ++slot) {
    const auto len = r.u16();
    auto chars = r.bytes(std::size_t(len) * 2);
    if (!r.ok()) return false;
    if (slot == (nID & 15)) {
      if (len == 0) return false;
      std::u16string s;
      ByteReader c(chars);
      for (unsigned i = 0; i < len; ++i) s.push_back(static_cast<char16_t>(c.u16()));
      out = Utf16ToUtf8(s);
      return true;
    }
  }
  return false;
}

}  // namespace afx
