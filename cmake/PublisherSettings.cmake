# The settings of whoever publishes the packages, in one place: the Debian package
# (cmake/Install.cmake) and the Windows ZIP (cmake/WindowsPackage.cmake) read them.
include_guard(GLOBAL)
#
# A maintainer address and a project home are not the project's to invent. The
# maintainer below is a placeholder that lintian reports (bogus-mail-host); an empty
# home page or screenshot folder leaves the Debian Homepage field, the AppStream <url>
# and <screenshots> out, and the Windows read-me says the source comes from whoever
# passed the ZIP on. Set them once, here or with -D on the first cmake command,
# before publishing a package:
#   cmake -S . -B build -DPIMO_MAINTAINER="Name <address>" -DPIMO_HOMEPAGE=https://... \
#         -DPIMO_SCREENSHOT_BASE_URL=https://.../docs -DPIMO_APPSTREAM_ID_BASE=org.your-domain
set(PIMO_MAINTAINER "pimo maintainers <pimo@localhost>" CACHE STRING
    "Maintainer of the Debian package and author of its changelog: \"Name <address>\"")
set(PIMO_HOMEPAGE "" CACHE STRING
    "The project's home page (Debian Homepage field, AppStream url); empty: none named")
set(PIMO_SCREENSHOT_BASE_URL "" CACHE STRING
    "Public web folder holding docs/pimo.png and docs/pimox.png; empty: no screenshots named")
# Earlier builds filled in a placeholder folder that leads nowhere; a build folder that
# still holds it gets the empty default.
if(PIMO_SCREENSHOT_BASE_URL STREQUAL "https://example.org/pimo/docs")
  set_property(CACHE PIMO_SCREENSHOT_BASE_URL PROPERTY VALUE "")
endif()
set(PIMO_APPSTREAM_ID_BASE "org.example" CACHE STRING
    "Reverse domain name that the AppStream component ids start with")
# The release: the version is the project's (the executables' too), with its date.
set(PIMO_RELEASE_DATE 2026-12-17)
