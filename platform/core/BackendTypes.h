// BackendTypes: the layer's own names for the handles and values that cross the
// backend interface. AfxTypes.h gives the programs the platform's names for the same
// types (HICON, COLORREF …). The interface headers a backend implements use only these
// and the standard types, so that a backend can include its platform's headers beside
// them: <windows.h> declares BOOL, DWORD, HICON … as other types of the same names.
#pragma once

#include <cstdint>

namespace afx {

class IconData;

// An icon the layer loaded; it lives as long as the process.
using IconHandle = const IconData*;
// A colour as 0x00BBGGRR: red in the low byte.
using ColorRef = std::uint32_t;

}  // namespace afx
