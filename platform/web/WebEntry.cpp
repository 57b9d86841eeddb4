// The programs' entry point in a browser page: the page's resources become the resource
// module, the web backends are installed, and the application object runs. When it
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
#include "SoundOutput.h"
#include "WebProcessLauncher.h"
#include "WebSoundOutput.h"
#include "WebWindowBackend.h"

namespace {
// The program's .res file, which the page fetches beside it; kept for the life of the
// page. Null when it could not be fetched.
EM_ASYNC_JS(unsigned char*, afx_web_resources, (int* size), {
  try {
    const bytes = new Uint8Array(await AfxWeb.resources);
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
  const unsigned char* image = afx_web_resources(&size);
  std::string error = "not found";
  if (image == nullptr ||
      !afx::InstallResourceImage(std::span(reinterpret_cast<const std::byte*>(image), static_cast<size_t>(size)), &error))
    std::fprintf(stderr, "damaged resources: %s\n", error.c_str());
  afx::InstallWindowBackend(std::make_unique<afx::web::WebWindowBackend>());
  afx::InstallSoundOutput(std::make_unique<afx::web::WebSoundOutput>());
  afx::InstallProcessLauncher(std::make_unique<afx::web::WebProcessLauncher>());
  const int code = AfxWinMain(argc, argv);
  afx_web_ended(code);
  return code;
}
