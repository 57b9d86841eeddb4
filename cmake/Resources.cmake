# Compiles a program's resource script into a binary .res image and links it
# into the executable, where the platform layer finds it between the symbols
# afx_resource_image and afx_resource_image_end.
#
#   afx_add_resources(<target> <script.rc> [DEPENDS <file>...])
#
# The script is compiled by windres from binutils-mingw-w64-x86-64, with the
# host's cpp as preprocessor and platform/rc (afxres.h) on the include path.
# It runs in the script's own folder, so the file names in the script are
# relative to it. Everything under that folder with the extension .rc, .ico,
# .wav or .manifest is a dependency, and so are the files given after DEPENDS.
#
# The image is embedded through a generated assembly file, so the ASM
# language must be enabled in the top-level CMakeLists.txt:
#   enable_language(ASM)
#
# The path of the .res is left in the target property AFX_RESOURCE_FILE.
#
# On Windows (cross-built with cmake/mingw-w64-x86_64.cmake) the script is compiled
# into an object file instead and linked as the executable's own resources. In the
# web build (cmake/emscripten-wasm32.cmake) the .res stays a file, which the site
# serves beside the program.

include_guard(GLOBAL)

find_program(AFX_WINDRES NAMES x86_64-w64-mingw32-windres
             DOC "windres of binutils-mingw-w64-x86-64" REQUIRED)
find_program(AFX_RC_PREPROCESSOR NAMES cpp DOC "C preprocessor for resource scripts" REQUIRED)
get_filename_component(AFX_RC_INCLUDE_DIR "${CMAKE_CURRENT_LIST_DIR}/../platform/rc" ABSOLUTE)

function(afx_add_resources TARGET RC_FILE)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "DEPENDS")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "afx_add_resources: unexpected arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${TARGET})
    message(FATAL_ERROR "afx_add_resources: ${TARGET} is not a target")
  endif()
  if(NOT WIN32 AND NOT EMSCRIPTEN AND NOT CMAKE_ASM_COMPILER_LOADED)
    message(FATAL_ERROR "afx_add_resources: enable_language(ASM) in the top-level CMakeLists.txt")
  endif()

  get_filename_component(rc "${RC_FILE}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  get_filename_component(rc_dir "${rc}" DIRECTORY)
  file(GLOB_RECURSE rc_inputs CONFIGURE_DEPENDS
       "${rc_dir}/*.rc" "${rc_dir}/*.ico" "${rc_dir}/*.wav" "${rc_dir}/*.manifest")
  set(extra_depends)
  foreach(dep IN LISTS ARG_DEPENDS)
    get_filename_component(dep "${dep}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND extra_depends "${dep}")
  endforeach()

  if(WIN32)
    # On Windows the same script becomes the executable's real resources: windres
    # writes an object file with a resource section, linked like any other object.
    set(obj "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_resources.obj")
    add_custom_command(
      OUTPUT "${obj}"
      COMMAND "${AFX_WINDRES}"
              "--preprocessor=${AFX_RC_PREPROCESSOR}" -DRC_INVOKED
              -I "${AFX_RC_INCLUDE_DIR}" -I "${rc_dir}"
              -J rc -O coff -c 65001
              -i "${rc}" -o "${obj}"
      DEPENDS "${rc}" "${AFX_RC_INCLUDE_DIR}/afxres.h" ${rc_inputs} ${extra_depends}
      WORKING_DIRECTORY "${rc_dir}"
      COMMENT "Compiling resources ${RC_FILE} of ${TARGET}"
      VERBATIM)
    set_source_files_properties("${obj}" PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
    target_sources(${TARGET} PRIVATE "${obj}")
    set_property(TARGET ${TARGET} PROPERTY AFX_RESOURCE_FILE "${obj}")
    return()
  endif()

  set(res "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}.res")
  if(EMSCRIPTEN)
    # In a browser the .res is a file of the site beside the program, which its page
    # fetches and the core reads as it reads the embedded image elsewhere.
    add_custom_command(
      OUTPUT "${res}"
      COMMAND "${AFX_WINDRES}"
              "--preprocessor=${AFX_RC_PREPROCESSOR}" -DRC_INVOKED
              -I "${AFX_RC_INCLUDE_DIR}" -I "${rc_dir}"
              -J rc -O res -c 65001
              -i "${rc}" -o "${res}"
      DEPENDS "${rc}" "${AFX_RC_INCLUDE_DIR}/afxres.h" ${rc_inputs} ${extra_depends}
      WORKING_DIRECTORY "${rc_dir}"
      COMMENT "Compiling resources ${RC_FILE} of ${TARGET}"
      VERBATIM)
    add_custom_target(${TARGET}_resources DEPENDS "${res}")
    add_dependencies(${TARGET} ${TARGET}_resources)
    set_property(TARGET ${TARGET} PROPERTY AFX_RESOURCE_FILE "${res}")
    return()
  endif()
  add_custom_command(
    OUTPUT "${res}"
    COMMAND "${AFX_WINDRES}"
            "--preprocessor=${AFX_RC_PREPROCESSOR}" -DRC_INVOKED
            -I "${AFX_RC_INCLUDE_DIR}" -I "${rc_dir}"
            -J rc -O res -c 65001
            -i "${rc}" -o "${res}"
    DEPENDS "${rc}" "${AFX_RC_INCLUDE_DIR}/afxres.h" ${rc_inputs} ${extra_depends}
    WORKING_DIRECTORY "${rc_dir}"
    COMMENT "Compiling resources ${RC_FILE} of ${TARGET}"
    VERBATIM)

  # The .incbin path is a quoted assembler string.
  string(REPLACE "\\" "\\\\" res_quoted "${res}")
  string(REPLACE "\"" "\\\"" res_quoted "${res_quoted}")
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_resources.s")
  file(CONFIGURE OUTPUT "${asm}" @ONLY CONTENT [[
/* Generated by cmake/Resources.cmake: the compiled resources of @TARGET@. */
    .section .rodata
    .balign 16
    .globl afx_resource_image
    .type afx_resource_image, @object
afx_resource_image:
    .incbin "@res_quoted@"
    .globl afx_resource_image_end
    .type afx_resource_image_end, @object
afx_resource_image_end:
    .size afx_resource_image, afx_resource_image_end - afx_resource_image
    .section .note.GNU-stack,"",@progbits
]])
  set_source_files_properties("${asm}" PROPERTIES LANGUAGE ASM OBJECT_DEPENDS "${res}")
  target_sources(${TARGET} PRIVATE "${asm}" "${res}")
  set_property(TARGET ${TARGET} PROPERTY AFX_RESOURCE_FILE "${res}")
endfunction()
