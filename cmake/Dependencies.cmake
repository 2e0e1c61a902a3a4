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

# Tests
need(Crypto libcrypto)

# The Java host, which is optional. Of JNI only the headers are needed: those of the JDK whose compiler was found.
find_package(Java QUIET COMPONENTS Development)
if(Java_FOUND)
    file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
    string(REGEX REPLACE "/bin/javac$" "" JAVA_HOME "${javac}")
    find_package(JNI QUIET OPTIONAL_COMPONENTS JVM)
endif()
