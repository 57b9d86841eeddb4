# The compile and link flags of the project's own code, in one place: the INTERFACE
# target afx_flags, which each of our targets links PRIVATE. It carries
# - the warnings: our C and C++ code builds without one at -Wall -Wextra (the resource
#   assembly is left out: the flags mean nothing to it);
# - with PIMO_SANITIZE, AddressSanitizer and UndefinedBehaviorSanitizer, compiled into
#   every object and linked into every program (tools/sanitize.sh builds so).
# A project that includes this file may add flags of its own to afx_flags (fuzz/ adds
# its instrumentation).
include_guard(GLOBAL)

option(PIMO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(afx_flags INTERFACE)
target_compile_options(afx_flags INTERFACE "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra>")
if(PIMO_SANITIZE)
  target_compile_options(afx_flags INTERFACE "$<$<COMPILE_LANGUAGE:C,CXX>:-fsanitize=address,undefined;-fno-omit-frame-pointer>")
  target_link_options(afx_flags INTERFACE -fsanitize=address,undefined)
endif()
