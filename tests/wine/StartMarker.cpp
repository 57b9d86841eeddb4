// StartMarker: a stand-in program for the tests under Wine. Started, it creates the
// file "<its own path>.started" and ends; a test plants it where a program must never
// be started from.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

int wmain() {
  wchar_t path[MAX_PATH + 16] = {};
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return 1;
  const std::wstring marker = std::wstring(path) + L".started";
  HANDLE f = CreateFileW(marker.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return 1;
  CloseHandle(f);
  return 0;
}
