// The resource functions of the layer's public surface, and the hooks through which a
// program's resources become its resource module: the embedded resource image, or a
// resource file's directory with the backend's source of its data.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "AfxTypes.h"
#include "ResourceSource.h"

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
// The same from a resource file's directory, whose data the source reads
// (Module::FromDirectory); false, installing nothing, when that fails.
bool InstallResourceDirectory(std::span<const std::byte> directory, std::unique_ptr<ResourceSource> source,
                              std::string* error = nullptr);
// String nID from the string table of the module; false when there is none.
bool LoadStringResource(HINSTANCE module, UINT nID, std::string& out);
}  // namespace afx
