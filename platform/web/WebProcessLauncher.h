// WebProcessLauncher: WinExec on a page of the site. The site's programs are its pages:
// starting one opens its page in a new browser window or tab, one more each time, and
// the page that started it keeps running. A window the browser refuses (a pop-up
// blocker) is a program that could not be started.
#pragma once

#include <string>
#include <vector>

#include "ProcessLauncher.h"

namespace afx::web {

class WebProcessLauncher : public ProcessLauncher {
public:
  // The site's folder, where its programs lie side by side.
  std::string executableDirectory() override { return "/site"; }
  std::vector<std::string> searchPath() override { return {}; }
  bool isExecutableFile(const std::string& path) override;
  bool spawn(const std::string& path, const std::vector<std::string>& args) override;
};

}  // namespace afx::web
