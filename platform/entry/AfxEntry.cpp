// The programs' entry point: installs the default backends (Qt windows, the system's
// sound output, POSIX processes), makes the embedded resources the resource module,
// and hands over to the application object.
#include <chrono>
#include <cstdio>
#include <memory>

#include "CWinApp.h"
#include "EmbeddedResources.h"
#include "PosixProcessLauncher.h"
#include "QtWindowBackend.h"
#include "ReadOnlyPages.h"
#include "ResourceApi.h"
#include "SoundOutput.h"
#include "SystemSoundOutput.h"
#include "TeardownDeadline.h"

int main(int argc, char** argv) {
  std::string error;
  if (!afx::InstallResourceImage(afx::EmbeddedResourceImage(), &error))
    std::fprintf(stderr, "%s: damaged resources: %s\n", argc > 0 ? argv[0] : "program", error.c_str());
  // Reading the index brought the whole image in; each resource is mapped again when used.
  afx::ReleaseReadOnlyPages(afx::EmbeddedResourceImage());
  afx::InstallWindowBackend(std::make_unique<QtWindowBackend>(argc, argv));
  afx::InstallSoundOutput(afx::CreateSystemSoundOutput());
  afx::InstallProcessLauncher(std::make_unique<afx::PosixProcessLauncher>());
  const int code = AfxWinMain(argc, argv);
  // Qt's Wayland client can hang as it disconnects, its event thread waiting for a read
  // that never comes (the window is gone, the process would stay): the window system
  // gets 3 s to end.
  afx::TeardownDeadline::Run([] { afx::InstallWindowBackend(nullptr); }, std::chrono::seconds(3), code);
  return code;
}
