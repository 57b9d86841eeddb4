// RecordingLauncher: a process launcher for tests. It resolves names like the real one
// (the folder and search path are set by the test) and records what it would start.
#pragma once

#include <string>
#include <vector>

#include "ProcessLauncher.h"

class RecordingLauncher : public afx::ProcessLauncher {
public:
  struct Start {
    std::string path;
    std::vector<std::string> args;
  };
  std::string exeDir = "/nonexistent-bin";
  std::vector<std::string> path;
  std::vector<std::string> executables;  // files that count as existing programs
  std::vector<Start> starts;

  std::string executableDirectory() override { return exeDir; }
  std::vector<std::string> searchPath() override { return path; }
  bool isExecutableFile(const std::string& p) override {
    for (const auto& e : executables)
      if (e == p) return true;
    return false;
  }
  bool spawn(const std::string& p, const std::vector<std::string>& args) override {
    starts.push_back({p, args});
    return true;
  }
};
