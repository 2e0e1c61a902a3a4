# The system's libraries. scripts/packages.txt names the Debian packages that hold them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)

function(need name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${ARGN})
endfunction()

# The library
need(GLES glesv2)
need(PNG libpng zlib)
need(JPEG libjpeg)
need(PugiXML pugixml)
need(OpenAL openal)
need(VorbisFile vorbisfile)
need(Curl libcurl)
need(RapidJSON RapidJSON)
need(Zip libzip)

# The desktop host
need(SDL sdl2)
need(HttpLib cpp-httplib)

# The baker
need(Pango pangocairo)
need(SndFile sndfile)
need(Toml tomlplusplus)
need(Zlib zlib)
