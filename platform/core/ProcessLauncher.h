// ProcessLauncher: how WinExec starts a program. The core decides which file a command
// line names; a launcher answers questions about files and starts processes.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace afx {

class ProcessLauncher {
public:
  virtual ~ProcessLauncher() = default;
  // The folder of the running program file.
  virtual std::string executableDirectory() = 0;
  // The search path, as a list of folders.
  virtual std::vector<std::string> searchPath() = 0;
  virtual bool isExecutableFile(const std::string& path) = 0;
  // Starts `path` with `args` (args[0] is the program name) as an independent process,
  // without a shell and without waiting for it; false when it could not be started.
  virtual bool spawn(const std::string& path, const std::vector<std::string>& args) = 0;
};

std::unique_ptr<ProcessLauncher> InstallProcessLauncher(std::unique_ptr<ProcessLauncher> launcher);
ProcessLauncher* CurrentProcessLauncher();

// Splits a command line into words: blanks separate, double quotes group (a quote
// inside a word is dropped). Nothing else is interpreted.
std::vector<std::string> SplitCommandLine(const std::string& cmd);
// The file a bare program name stands for: beside the running program first, then
// each absolute folder of the search path; never the current folder. A name with a
// slash is taken as it is. Empty when nothing is found.
std::string ResolveProgram(ProcessLauncher& launcher, const std::string& name);

}  // namespace afx
