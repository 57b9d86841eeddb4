// DialogUnits: conversion of template coordinates to pixels. A dialog unit is a quarter
// of the dialog font's average character width horizontally and an eighth of its
// height vertically: px = x * baseX / 4 and px = y * baseY / 8, rounded to nearest.
#pragma once

namespace afx {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

struct DialogUnits {
  int baseX = 8;
  int baseY = 16;

  static int MulDiv(int a, int b, int c) {
    const long long p = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(p >= 0 ? (p + half) / c : (p - half) / c);
  }
  int ToPixelsX(int dluX) const { return MulDiv(dluX, baseX, 4); }
  int ToPixelsY(int dluY) const { return MulDiv(dluY, baseY, 8); }
  PixelRect ToPixels(int x, int y, int cx, int cy) const {
    return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy)};
  }
  // The average width over the 52 Latin letters, halved and rounded, is the base width.
  static int BaseXFromAlphabetWidth(int widthOf52Letters) { return (widthOf52Letters / 26 + 1) / 2; }
};

}  // namespace afx
