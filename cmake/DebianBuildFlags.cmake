# Debian's build flags for the programs: what dpkg-buildflags gives a package build,
# with every hardening feature on (DEB_BUILD_MAINT_OPTIONS=hardening=+all): fortified
# libc calls (-D_FORTIFY_SOURCE=2), the stack protector, format-string checks,
# position-independent executables and a read-only relocation table bound at start
# (-z relro -z now). The Debian package is made from this build folder, so these are
# the flags of the programs it ships.
#
# On by default where dpkg-buildflags is found (Debian and its derivatives); off for
# the sanitizer build, whose instrumentation the fortified calls would bypass.
include_guard(GLOBAL)

find_program(PIMO_DPKG_BUILDFLAGS dpkg-buildflags)
set(_default OFF)
if(PIMO_DPKG_BUILDFLAGS AND NOT PIMO_SANITIZE)
  set(_default ON)
endif()
option(PIMO_DEBIAN_BUILDFLAGS "Build with Debian's hardening flags from dpkg-buildflags" ${_default})

if(PIMO_DEBIAN_BUILDFLAGS)
  if(NOT PIMO_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "PIMO_DEBIAN_BUILDFLAGS needs dpkg-buildflags (package dpkg-dev)")
  endif()
  foreach(kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${PIMO_DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE _flags_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  # The optimisation and debug levels stay those of the build type.
  foreach(kind CFLAGS CXXFLAGS)
    string(REGEX REPLACE "(^| )-(O[0-9s]?|g)( |$)" " " _flags_${kind} "${_flags_${kind}}")
    string(REGEX REPLACE "(^| )-(O[0-9s]?|g)( |$)" " " _flags_${kind} "${_flags_${kind}}")
  endforeach()
  string(APPEND CMAKE_C_FLAGS " ${_flags_CPPFLAGS} ${_flags_CFLAGS}")
  string(APPEND CMAKE_CXX_FLAGS " ${_flags_CPPFLAGS} ${_flags_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${_flags_LDFLAGS}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${_flags_LDFLAGS}")
  message(STATUS "Debian build flags: ${_flags_CPPFLAGS} ${_flags_CXXFLAGS} ${_flags_LDFLAGS}")
endif()
