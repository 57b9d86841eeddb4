// The resource functions of the layer's public surface, and the hook through which a
// program's embedded resource image becomes its resource module.
#pragma once

#include <span>
#include <string>

#include "AfxTypes.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInst);
HRSRC FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType);
HGLOBAL LoadResource(HMODULE hModule, HRSRC hResInfo);
LPVOID LockResource(HGLOBAL hResData);
DWORD SizeofResource(HMODULE hModule, HRSRC hResInfo);
BOOL FreeResource(HGLOBAL hResData);
#define FindResource FindResourceA

namespace afx {
// Parses the image and makes it the resource module of the process. Returns false and
// installs nothing when the image is damaged.
bool InstallResourceImage(std::span<const std::byte> image, std::string* error = nullptr);
// String nID from the string table of the module; false when there is none.
bool LoadStringResource(HINSTANCE module, UINT nID, std::string& out);
}  // namespace afx
