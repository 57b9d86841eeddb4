// SharedLibrary: a shared library opened at run time (dlopen), for the sound
// libraries, which the programs load only when they first play a sound: linked
// in, they would be loaded, relocated and initialised at every start-up.
#pragma once

#include <memory>
#include <type_traits>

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

  // Opens the library `fileName` and looks up every function of `Functions`, a struct
  // of function pointers that keeps the library open in its private member
  // `std::unique_ptr<SharedLibrary> m_library` (and is a friend of this class):
  // `eachFunction(functions, lookUp)` calls `lookUp(member, "symbol")` for each of its
  // members. nullptr when the library is missing or lacks any of the functions: a
  // partial set is never handed out.
  template <class Functions, class EachFunction>
  static std::unique_ptr<const Functions> LoadEvery(const char* fileName, EachFunction eachFunction) {
    auto library = std::make_unique<SharedLibrary>(fileName);
    if (!library->IsOpen()) return nullptr;
    auto functions = std::make_unique<Functions>();
    bool complete = true;
    eachFunction(*functions, [&](auto& member, const char* symbol) {
      member = reinterpret_cast<std::remove_reference_t<decltype(member)>>(library->Symbol(symbol));
      complete = complete && member != nullptr;
    });
    if (!complete) return nullptr;
    functions->m_library = std::move(library);
    return functions;
  }

private:
  void* m_handle;
};

}  // namespace afx
