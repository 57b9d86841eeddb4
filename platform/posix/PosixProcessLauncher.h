// PosixProcessLauncher: starts programs with fork and exec, detached, so that they
// outlive the caller and leave no zombie behind.
#pragma once

#include "ProcessLauncher.h"

namespace afx {

class PosixProcessLauncher : public ProcessLauncher {
public:
  std::string executableDirectory() override;
  std::vector<std::string> searchPath() override;
  bool isExecutableFile(const std::string& path) override;
  bool spawn(const std::string& path, const std::vector<std::string>& args) override;
};

}  // namespace afx
