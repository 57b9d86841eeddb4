// CDC: a device context as handlers see it. It records the colours a control-colour
// handler chooses and the drawing a paint handler does, for the backend to carry out.
#pragma once

#include <vector>

#include "AfxTypes.h"
#include "PaintOp.h"

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

class CDC {
public:
  CDC() = default;
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  COLORREF SetTextColor(COLORREF c) {
    const COLORREF old = m_text;
    m_text = c;
    m_colorsSet = true;
    return old;
  }
  COLORREF SetBkColor(COLORREF c) {
    const COLORREF old = m_bk;
    m_bk = c;
    m_colorsSet = true;
    return old;
  }
  int SetBkMode(int mode) {
    const int old = m_bkMode;
    m_bkMode = mode;
    return old;
  }
  COLORREF GetTextColor() const { return m_text; }
  COLORREF GetBkColor() const { return m_bk; }
  int GetBkMode() const { return m_bkMode; }
  bool colorsChosen() const { return m_colorsSet; }

  BOOL DrawIcon(int x, int y, HICON hIcon) {
    m_ops.push_back({afx::PaintOp::Kind::Icon, x, y, hIcon});
    return hIcon != nullptr;
  }
  void EraseBackground() { m_ops.push_back({afx::PaintOp::Kind::EraseBackground, 0, 0, nullptr}); }
  const std::vector<afx::PaintOp>& ops() const { return m_ops; }
  HDC GetSafeHdc() { return this; }
  operator HDC() { return this; }
  static CDC* FromHandle(HDC h) { return static_cast<CDC*>(h); }

private:
  COLORREF m_text = 0;
  COLORREF m_bk = 0xFFFFFF;
  int m_bkMode = OPAQUE;
  bool m_colorsSet = false;
  std::vector<afx::PaintOp> m_ops;
};
