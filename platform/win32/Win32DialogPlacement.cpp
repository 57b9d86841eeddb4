// Win32DialogPlacement: the font size at which a dialog fits its monitor, and its place.
#include "Win32DialogPlacement.h"

#include <algorithm>
#include <cstdint>

namespace afx::win32 {
namespace {

constexpr std::uint32_t DsSetFont = 0x40;

unsigned Word(std::span<const std::byte> t, std::size_t at) {
  return std::to_integer<unsigned>(t[at]) | std::to_integer<unsigned>(t[at + 1]) << 8;
}

std::optional<std::size_t> SkipString(std::span<const std::byte> t, std::size_t at) {
  for (std::size_t p = at; p + 2 <= t.size(); p += 2)
    if (Word(t, p) == 0) return p + 2;
  return std::nullopt;
}

// Past a menu or class field: 0x0000 (none), 0xFFFF and an ordinal, or a string.
std::optional<std::size_t> SkipNameOrOrdinal(std::span<const std::byte> t, std::size_t at) {
  if (at + 2 > t.size()) return std::nullopt;
  const unsigned first = Word(t, at);
  if (first == 0x0000) return at + 2;
  if (first == 0xFFFF) return at + 4 <= t.size() ? std::optional<std::size_t>(at + 4) : std::nullopt;
  return SkipString(t, at);
}

bool Fits(Win32DialogPlacement::Size frame, Win32DialogPlacement::Size available) {
  return frame.width <= available.width && frame.height <= available.height;
}

// One axis: centred on [centreStart, centreStart + centreLength), then moved inside
// [areaStart, areaStart + areaLength); when longer than the area, the start wins.
int Place(int length, int centreStart, int centreLength, int areaStart, int areaLength) {
  int pos = centreStart + (centreLength - length) / 2;
  pos = std::min(pos, areaStart + areaLength - length);
  return std::max(pos, areaStart);
}

}  // namespace

std::optional<Win32DialogPlacement::Layout> Win32DialogPlacement::ReadLayout(std::span<const std::byte> t) {
  if (t.size() < 18) return std::nullopt;
  const bool extended = Word(t, 0) == 1 && Word(t, 2) == 0xFFFF;
  // DIALOGEX: version, signature, help id, extended style, style, count, x, y, cx, cy.
  // DIALOG: style, extended style, count, x, y, cx, cy.
  const std::size_t header = extended ? 26 : 18;
  if (t.size() < header) return std::nullopt;
  const auto dword = [&](std::size_t at) { return Word(t, at) | static_cast<std::uint32_t>(Word(t, at + 2)) << 16; };
  Layout l;
  l.style = dword(extended ? 12 : 0);
  l.exStyle = dword(extended ? 8 : 4);
  l.width = static_cast<std::int16_t>(Word(t, header - 4));
  l.height = static_cast<std::int16_t>(Word(t, header - 2));
  auto at = SkipNameOrOrdinal(t, header);  // menu
  if (at) at = SkipNameOrOrdinal(t, *at);  // window class
  if (at) at = SkipString(t, *at);         // caption
  if (!at) return std::nullopt;
  if ((l.style & DsSetFont) == 0) return l;
  std::size_t p = *at;
  if (p + (extended ? 6 : 2) > t.size()) return std::nullopt;
  l.pointsAt = p;
  l.points = static_cast<int>(Word(t, p));
  p += 2;
  if (extended) {
    l.weight = static_cast<int>(Word(t, p));
    l.italic = std::to_integer<int>(t[p + 2]) != 0;
    l.charset = std::to_integer<int>(t[p + 3]);
    p += 4;
  }
  const auto end = SkipString(t, p);
  if (!end) return std::nullopt;
  for (; p + 2 < *end; p += 2) l.face.push_back(static_cast<char16_t>(Word(t, p)));
  return l;
}

std::vector<std::byte> Win32DialogPlacement::WithFontPoints(std::span<const std::byte> t, int points) {
  std::vector<std::byte> copy(t.begin(), t.end());
  const auto l = ReadLayout(t);
  if (l && l->points > 0) {
    const auto p = static_cast<unsigned>(std::clamp(points, 1, 0x7FFE));
    copy[l->pointsAt] = static_cast<std::byte>(p & 0xFF);
    copy[l->pointsAt + 1] = static_cast<std::byte>(p >> 8);
  }
  return copy;
}

int Win32DialogPlacement::FittingFontPoints(int templatePoints, const std::function<Size(int)>& frameAt,
                                            Size available) {
  if (available.width <= 0 || available.height <= 0) return templatePoints;
  for (int pt = templatePoints; pt > MinFontPoints; --pt)
    if (Fits(frameAt(pt), available)) return pt;
  return std::min(templatePoints, MinFontPoints);
}

Win32DialogPlacement::Point Win32DialogPlacement::FramePosition(Size frame, Rect centreOn, Rect area) {
  return {Place(frame.width, centreOn.left, centreOn.width, area.left, area.width),
          Place(frame.height, centreOn.top, centreOn.height, area.top, area.height)};
}

}  // namespace afx::win32
