// The programs' entry point on Windows: makes the executable's own resources the
// layer's resource module, installs the platform's windows, sound and program start,
// and hands over to the application object.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CWinApp.h"
#include "ResourceApi.h"
#include "SoundOutput.h"
#include "Win32ProcessLauncher.h"
#include "Win32ResourceImage.h"
#include "Win32SoundOutput.h"
#include "Win32WindowBackend.h"

int main(int argc, char** argv) {
  // The module keeps pointers into the image for the life of the process.
  static const std::vector<std::byte> image = afx::win32::ExecutableResourceImage();
  std::string error;
  if (!afx::InstallResourceImage(image, &error))
    std::fprintf(stderr, "%s: damaged resources: %s\n", argc > 0 ? argv[0] : "program", error.c_str());
  afx::InstallWindowBackend(std::make_unique<Win32WindowBackend>());
  afx::InstallSoundOutput(std::make_unique<Win32SoundOutput>());
  afx::InstallProcessLauncher(std::make_unique<Win32ProcessLauncher>());
  const int code = AfxWinMain(argc, argv);
  afx::InstallWindowBackend(nullptr);
  return code;
}
