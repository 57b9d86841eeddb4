// QtIconCache: Qt icons for the layer's icon handles, made once per handle.
#pragma once

#include <QIcon>
#include <map>

#include "AfxTypes.h"

class QtIconCache {
public:
  static QIcon Get(HICON icon);

private:
  static std::map<HICON, QIcon>& Cache();
};
