// SharedLibrary: dlopen and dlsym.
#include "SharedLibrary.h"

#include <dlfcn.h>

namespace afx {

// Every symbol is bound at once (a missing one fails here, not in the middle of a
// sound), and the library's symbols stay out of the global scope.
SharedLibrary::SharedLibrary(const char* fileName) : m_handle(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {}

SharedLibrary::~SharedLibrary() {
  if (m_handle != nullptr) dlclose(m_handle);
}

void* SharedLibrary::Symbol(const char* name) const { return m_handle ? dlsym(m_handle, name) : nullptr; }

}  // namespace afx
