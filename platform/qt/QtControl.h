// QtControl: one control of a Qt dialog: its widget, and the adapter of its kind that
// reads, writes, colours and places it.
#pragma once

class QWidget;
class QtControlAdapter;

struct QtControl {
  QWidget* widget;
  const QtControlAdapter* adapter;
};
