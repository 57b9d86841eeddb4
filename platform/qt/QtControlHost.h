// QtControlHost: what a dialog's controls report to the window that holds them. The
// control adapters connect a control's signals to it; the window decides whether the
// report reaches the dialog manager (it does not while another modal window is above).
#pragma once

class ColorLineEdit;

class QtControlHost {
public:
  // A click on control `item`, or an outside toggle of a radio button taken as one.
  virtual void controlClicked(int item) = 0;
  // The text of edit `item` changed (not by the edit's own colour formats).
  virtual void editChanged(int item, ColorLineEdit& edit) = 0;

protected:
  ~QtControlHost() = default;
};
