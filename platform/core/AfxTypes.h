// Basic scalar and handle types of the application layer's public surface.
#pragma once

#include <cstddef>
#include <cstdint>

#include "BackendTypes.h"

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCSTR = const char*;
using LPSTR = char*;
using LPVOID = void*;
using COLORREF = afx::ColorRef;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Opaque handles. Each points at an object owned by the layer.
namespace afx {
class Module;
struct ResourceEntry;
struct LoadedResource;
class BrushData;
class NativeWindow;
}  // namespace afx

using HINSTANCE = const afx::Module*;
using HMODULE = HINSTANCE;
using HRSRC = const afx::ResourceEntry*;
using HGLOBAL = const afx::LoadedResource*;
using HICON = afx::IconHandle;
using HCURSOR = HICON;
using HBRUSH = const afx::BrushData*;
using HWND = afx::NativeWindow*;
using HDC = void*;

constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }

// An integer resource name travels in a name pointer whose value is below 0x10000.
#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)
