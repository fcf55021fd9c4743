# What every target of ours shares: the warnings it is built with, and an
# include root of its own for each library.

# Warnings as errors on our own code only; GoogleTest, built from source in
# the cross build, keeps its own flags.
add_library(korvale_warnings INTERFACE)
target_compile_options(korvale_warnings INTERFACE -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror)

# Gives a library an include root, in the build tree, that holds links to
# its own headers and no others, each under its path from the project's
# root ("runtime/form.h"). A file reaches a library's headers only through
# a link to that library, so no layer can include a header of a layer
# above it and still build.
function(korvale_header_root target)
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    file(REMOVE_RECURSE ${root})
    file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${ARGN})
    foreach(header IN LISTS headers)
        get_filename_component(directory ${root}/${prefix}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${directory})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${prefix}/${header} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
