# add_floor(<name> <folder> [ON <lower floors>] [USES <libraries>] [WITHOUT <files and subfolders>])
#
# Makes a static library of the sources below <folder>. Its headers are included by their path from the project's
# root, or from common/source: "platform/engine/Node.h", "state/Globals.h". Neither of those folders is on any
# include path. Each floor publishes a link to its own folder instead, so an upward include does not build.
function(add_floor name folder)
    cmake_parse_arguments(PARSE_ARGV 2 FLOOR "" "" "ON;USES;WITHOUT")
    set(sources_dir "${PROJECT_SOURCE_DIR}/${folder}")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${sources_dir}" "${sources_dir}/*.cpp")
    foreach(excluded IN LISTS FLOOR_WITHOUT)
        list(FILTER sources EXCLUDE REGEX "^${excluded}(/|$)")
    endforeach()
    list(TRANSFORM sources PREPEND "${sources_dir}/")
    if(NOT sources)
        set(sources "${PROJECT_BINARY_DIR}/Empty.cpp")
        file(CONFIGURE OUTPUT "${sources}" CONTENT "")
    endif()

    string(REGEX REPLACE "^common/source/" "" prefix "${folder}")
    set(include_dir "${PROJECT_BINARY_DIR}/floors/${name}")
    cmake_path(GET prefix PARENT_PATH prefix_parent)
    file(MAKE_DIRECTORY "${include_dir}/${prefix_parent}")
    file(CREATE_LINK "${sources_dir}" "${include_dir}/${prefix}" SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${include_dir}")
    target_link_libraries(${name} PUBLIC ${FLOOR_ON} PRIVATE ${FLOOR_USES})
endfunction()
