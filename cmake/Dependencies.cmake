# Every dependency is a Debian package found on the system; nothing is downloaded at build time.
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
# The music is kept losslessly compressed in memory (FLAC) and decoded as it plays.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLAC REQUIRED IMPORTED_TARGET flac)

if(BELOTE_WITH_UI)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
  pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)

  # The font is copied from the system into the build's asset folder; the repository holds none.
  set(BELOTE_FONT_DIR "/usr/share/fonts/truetype/dejavu")
  if(NOT EXISTS "${BELOTE_FONT_DIR}/DejaVuSans.ttf")
    message(FATAL_ERROR "DejaVu fonts not found in ${BELOTE_FONT_DIR}: install fonts-dejavu-core")
  endif()
endif()

if(BELOTE_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(BELOTE_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
