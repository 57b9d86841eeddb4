// WinExec: starts a program named by a command line, without a shell.
#include "ProcessLauncher.h"
#include "ProcessSlot.h"
#include "SystemApi.h"

namespace afx {
std::unique_ptr<ProcessLauncher> InstallProcessLauncher(std::unique_ptr<ProcessLauncher> launcher) {
  return ReplaceInProcessSlot(std::move(launcher));
}
ProcessLauncher* CurrentProcessLauncher() { return ProcessSlot<std::unique_ptr<ProcessLauncher>>().get(); }

std::vector<std::string> SplitCommandLine(const std::string& cmd) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : cmd) {
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::string ResolveProgram(ProcessLauncher& launcher, const std::string& name) {
  if (name.empty()) return {};
  if (name.find('/') != std::string::npos) return launcher.isExecutableFile(name) ? name : std::string();
  std::vector<std::string> folders{launcher.executableDirectory()};
  for (auto& dir : launcher.searchPath())
    if (!dir.empty() && dir.front() == '/') folders.push_back(dir);  // relative entries would mean the current folder
  for (const auto& dir : folders) {
    if (dir.empty()) continue;
    std::string candidate = dir + (dir.back() == '/' ? "" : "/") + name;
    if (launcher.isExecutableFile(candidate)) return candidate;
  }
  return {};
}
}  // namespace afx

UINT WinExec(LPCSTR lpCmdLine, UINT) {
  // Results as documented: above 31 on success, 2 when the file is not found, 0 when
  // there is nothing to run with.
  constexpr UINT kStarted = 33, kFileNotFound = 2;
  afx::ProcessLauncher* launcher = afx::CurrentProcessLauncher();
  if (launcher == nullptr || lpCmdLine == nullptr) return 0;
  const auto words = afx::SplitCommandLine(lpCmdLine);
  if (words.empty()) return kFileNotFound;
  const std::string path = afx::ResolveProgram(*launcher, words.front());
  if (path.empty()) return kFileNotFound;
  return launcher->spawn(path, words) ? kStarted : kFileNotFound;
}
