// Win32DialogPlacement: the font size and place of a dialog window on the monitor it
// opens on, for the Windows backend.
//
// The rule, as on the other desktops: a dialog keeps the layout of its template at the
// template's font whenever its window, frame included, fits the monitor's work area
// (the monitor less its taskbar and docked bars). When it does not, the whole dialog is
// laid out at a smaller font: on Windows the dialog units follow the template's font,
// so the dialog manager places every control in proportion when the template names a
// smaller point size. The largest point size at which the framed window fits is taken,
// down to MinFontPoints. The frame is then centred in the work area (an owned dialog
// over its owner) and pushed back inside it, the top-left corner first, so that the
// title bar is never off the screen.
//
// Nothing here calls the platform: the sizes come from the caller, which measures them
// at the screen's DPI.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace afx::win32 {

class Win32DialogPlacement {
public:
  static constexpr int MinFontPoints = 5;

  struct Size {
    int width = 0, height = 0;
  };
  struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
  };
  struct Point {
    int x = 0, y = 0;
  };

  // What a dialog template (DIALOGEX, or the classic DIALOG) says of its window's size
  // and font.
  struct Layout {
    std::uint32_t style = 0, exStyle = 0;
    int width = 0, height = 0;  // the client area, in dialog units
    int points = 0;             // the font's point size; 0 when it names none (no DS_SETFONT)
    int weight = 400;
    bool italic = false;
    int charset = 1;            // DEFAULT_CHARSET
    std::u16string face;
    std::size_t pointsAt = 0;   // the byte offset of the point size in the template
  };
  // Nothing when the template is cut short.
  static std::optional<Layout> ReadLayout(std::span<const std::byte> dialogTemplate);
  // A copy of the template that names `points` as its font size (an unchanged copy when
  // it names no font).
  static std::vector<std::byte> WithFontPoints(std::span<const std::byte> dialogTemplate, int points);

  // `frameAt(points)`: the size of the framed window laid out at that point size.
  static int FittingFontPoints(int templatePoints, const std::function<Size(int)>& frameAt, Size available);
  // The top-left corner of a frame of `frame` size, centred on `centreOn` and kept
  // inside `area`.
  static Point FramePosition(Size frame, Rect centreOn, Rect area);
};

}  // namespace afx::win32
