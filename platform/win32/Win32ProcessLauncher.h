// Win32ProcessLauncher: how WinExec starts a program on Windows. The layer resolves the
// name beside the running executable; the platform's WinExec starts the file it found,
// by its full path, so that neither a search nor a shell is involved.
#pragma once

#include "ProcessLauncher.h"

class Win32ProcessLauncher final : public afx::ProcessLauncher {
public:
  std::string executableDirectory() override;
  // Empty: the layer takes only absolute POSIX folders from a search path, and a
  // Windows search path would otherwise mean the system's search with the current
  // folder in it. Programs are found beside the executable.
  std::vector<std::string> searchPath() override { return {}; }
  bool isExecutableFile(const std::string& path) override;
  bool spawn(const std::string& path, const std::vector<std::string>& args) override;

  // A program name without an extension names the .exe file, as on the platform.
  static std::string ProgramFile(const std::string& path);
  // One command-line word, quoted so that the platform's parser gives it back as it is.
  static std::string QuoteArgument(const std::string& arg);
};
