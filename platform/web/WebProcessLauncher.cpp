// WebProcessLauncher: the site's pages as programs.
#include "WebProcessLauncher.h"

#include <emscripten.h>

namespace {
EM_JS(int, afx_web_open_program, (const char* name), { return AfxWeb.openProgram(UTF8ToString(name)) ? 1 : 0; });
// The site's build lists its programs, each with its page, in the page itself.
EM_JS(int, afx_web_is_program, (const char* name), { return AfxWeb.programPage(UTF8ToString(name)) ? 1 : 0; });

constexpr const char kSite[] = "/site/";

std::string ProgramOf(const std::string& path) {
  if (path.rfind(kSite, 0) != 0) return {};
  const std::string name = path.substr(sizeof kSite - 1);
  return !name.empty() && afx_web_is_program(name.c_str()) != 0 ? name : std::string();
}
}  // namespace

namespace afx::web {

bool WebProcessLauncher::isExecutableFile(const std::string& path) { return !ProgramOf(path).empty(); }

bool WebProcessLauncher::spawn(const std::string& path, const std::vector<std::string>&) {
  const std::string name = ProgramOf(path);
  return !name.empty() && afx_web_open_program(name.c_str()) != 0;
}

}  // namespace afx::web
