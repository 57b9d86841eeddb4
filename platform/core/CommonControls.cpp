// Common controls and control containers. The window backend provides every control
// kind the templates use, so initialising them registers nothing; what decides the
// look is the program's manifest.
#include <string_view>

#include "AfxConstants.h"
#include "Module.h"
#include "ResourceApi.h"
#include "SystemApi.h"

void InitCommonControls() {}
void AfxEnableControlContainer() {}

namespace afx {
bool UsesThemedControls() {
  HINSTANCE module = AfxGetResourceHandle();
  if (module == nullptr) return false;
  const ResourceEntry* m = module->Find(ResourceName::Id(RT_MANIFEST_ID), ResourceName::Id(1));
  if (m == nullptr) return false;
  const std::string_view text(reinterpret_cast<const char*>(m->data.data()), m->data.size());
  const auto at = text.find("Microsoft.Windows.Common-Controls");
  if (at == std::string_view::npos) return false;
  // The version attribute of the element that names the common controls.
  const auto open = text.rfind('<', at);
  const auto close = text.find('>', at);
  if (open == std::string_view::npos || close == std::string_view::npos) return false;
  const auto element = text.substr(open, close - open);
  return element.find("version=\"6.") != std::string_view::npos;
}
}  // namespace afx
