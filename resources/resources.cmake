# The executable's resources and header version. windres compiles the
# resource script, but its own icon and version statements would number the
# icon image itself and lay the version blocks out otherwise; so the native
# resource_maker prepares the three resources' data from the window icon and
# the version file, version.txt, and the script takes each one whole. Neither
# windres nor ld can be told a data entry's code page or a resource table's
# time stamp: resource_mender sets them in the linked image.

function(korvale_add_resources target)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
    set(data ${dir}/icon_image.bin ${dir}/icon_group.bin ${dir}/version_info.bin)
    set(icon ${PROJECT_SOURCE_DIR}/resources/star.ico)
    set(version ${PROJECT_SOURCE_DIR}/resources/version.txt)
    set(script ${PROJECT_SOURCE_DIR}/resources/korvale.rc)
    add_custom_command(
        OUTPUT ${data}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND native_resource_maker ${icon} ${version} ${data}
        DEPENDS native_resource_maker ${icon} ${version}
        COMMENT "Preparing ${target}'s resource data")
    add_custom_command(
        OUTPUT ${dir}/resources.o
        COMMAND ${CMAKE_RC_COMPILER} -I ${dir} -I ${PROJECT_SOURCE_DIR}/resources -O coff ${script} ${dir}/resources.o
        DEPENDS ${script} ${PROJECT_SOURCE_DIR}/resources/resource_ids.h ${data}
        COMMENT "Compiling ${target}'s resources")
    target_sources(${target} PRIVATE ${dir}/resources.o)
    # The resource tables are stamped with the link time, so ask for one. The
    # image version goes with the libraries: CMake's own link rule writes the
    # target's VERSION (0.0 unless set, and setting it renames the file) into
    # the header after any link option, and the linker keeps the last.
    target_link_options(${target} PRIVATE -Wl,--insert-timestamp)
    target_link_libraries(${target} PRIVATE -Wl,--major-image-version,1,--minor-image-version,0)
    # A changed mender relinks, so that its new work is done.
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:native_resource_mender>)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND native_resource_mender $<TARGET_FILE:${target}>
        COMMENT "Mending ${target}'s resource directory")
endfunction()
