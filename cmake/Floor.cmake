# publish_headers(<target> <folder>)
#
# Headers are included by their path from the project's root, or from common/source: "platform/engine/Node.h",
# "state/Globals.h". Neither of those folders is on any include path. Each target publishes a link to its own folder
# instead, so an upward include does not build.
function(publish_headers target folder)
    string(REGEX REPLACE "^common/source/" "" prefix "${folder}")
    set(include_dir "${PROJECT_BINARY_DIR}/floors/${target}")
    cmake_path(GET prefix PARENT_PATH prefix_parent)
    file(MAKE_DIRECTORY "${include_dir}/${prefix_parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${include_dir}/${prefix}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${include_dir}")
endfunction()

# add_floor(<name> <folder> [ON <lower floors>] [USES <libraries>] [WITHOUT <files and subfolders>])
#
# Makes a static library of the sources below <folder>.
function(add_floor name folder)
    cmake_parse_arguments(PARSE_ARGV 2 FLOOR "" "" "ON;USES;WITHOUT")
    set(sources_dir "${PROJECT_SOURCE_DIR}/${folder}")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${sources_dir}" "${sources_dir}/*.cpp")
    foreach(excluded IN LISTS FLOOR_WITHOUT)
        list(FILTER sources EXCLUDE REGEX "^${excluded}(/|$)")
    endforeach()
    list(TRANSFORM sources PREPEND "${sources_dir}/")

    add_library(${name} STATIC ${sources})
    publish_headers(${name} ${folder})
    target_link_libraries(${name} PUBLIC ${FLOOR_ON} PRIVATE ${FLOOR_USES})
endfunction()
