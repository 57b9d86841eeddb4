// SharedLibrary: a shared library opened at run time (dlopen), for the sound
// libraries, which the programs load only when they first play a sound: linked
// in, they would be loaded, relocated and initialised at every start-up.
#pragma once

namespace afx {

class SharedLibrary {
public:
  // Opens the library by its file name (a soname such as "libpulse.so.0"); the
  // library stays loaded for as long as this object lives.
  explicit SharedLibrary(const char* fileName);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool IsOpen() const { return m_handle != nullptr; }
  // The address of an exported symbol, or nullptr when the library lacks it or is not open.
  void* Symbol(const char* name) const;

private:
  void* m_handle;
};

}  // namespace afx
