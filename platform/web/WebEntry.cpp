// The programs' entry point in a browser page: the directory of the program's .res file
// and the page's reads of that file become the resource module, the web backends are
// installed, and the application object runs. When it
// ends, the page is told so.
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>

#include "CWinApp.h"
#include "ResourceApi.h"
#include "ResourceFile.h"
#include "SoundOutput.h"
#include "WebProcessLauncher.h"
#include "WebResourceSource.h"
#include "WebSoundOutput.h"
#include "WebWindowBackend.h"

namespace {
// The directory of the program's .res file (its .res.idx), which the page fetches
// beside it. Null when it could not be fetched.
EM_ASYNC_JS(unsigned char*, afx_web_resource_directory, (int* size), {
  try {
    const bytes = new Uint8Array(await AfxWeb.directory);
    const p = _malloc(bytes.length);
    HEAPU8.set(bytes, p);
    HEAP32[size >> 2] = bytes.length;
    return p;
  } catch (e) {
    console.error(String(e));
    return 0;
  }
});
EM_JS(void, afx_web_ended, (int code), { AfxWeb.ended(code); });
}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  unsigned char* bytes = afx_web_resource_directory(&size);
  std::string error = "not found";
  if (bytes != nullptr) {
    const std::span directory(reinterpret_cast<const std::byte*>(bytes), static_cast<size_t>(size));
    // The source checks every read against the size of the file the directory describes.
    const auto file = afx::ResourceFile::ParseDirectory(directory, &error);
    if (file &&
        afx::InstallResourceDirectory(directory, std::make_unique<afx::web::WebResourceSource>(file->fileSize()), &error))
      error.clear();
    std::free(bytes);
  }
  if (!error.empty()) std::fprintf(stderr, "damaged resources: %s\n", error.c_str());
  afx::InstallWindowBackend(std::make_unique<afx::web::WebWindowBackend>());
  afx::InstallSoundOutput(std::make_unique<afx::web::WebSoundOutput>());
  afx::InstallProcessLauncher(std::make_unique<afx::web::WebProcessLauncher>());
  const int code = AfxWinMain(argc, argv);
  afx_web_ended(code);
  return code;
}
