# KORVALE.exe: the process entry, the program's handlers, the runtime with
# its Win32 windowing layer, Form1's description written at build time by
# the native description writer, and the executable's resources.
enable_language(ASM)

set(FORM1_DESCRIPTION ${CMAKE_CURRENT_BINARY_DIR}/form1.description)
add_custom_command(
    OUTPUT ${FORM1_DESCRIPTION}
    COMMAND native_description_writer
        ${PROJECT_SOURCE_DIR}/resources/star.ico
        ${PROJECT_SOURCE_DIR}/resources/background.bmp
        ${FORM1_DESCRIPTION}
    DEPENDS native_description_writer
        ${PROJECT_SOURCE_DIR}/resources/star.ico
        ${PROJECT_SOURCE_DIR}/resources/background.bmp
    COMMENT "Writing Form1's description")
configure_file(form1_description.S.in ${CMAKE_CURRENT_BINARY_DIR}/form1_description.S @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/form1_description.S
    PROPERTIES OBJECT_DEPENDS ${FORM1_DESCRIPTION})

add_executable(KORVALE WIN32 main.cpp ${CMAKE_CURRENT_BINARY_DIR}/form1_description.S)
target_link_libraries(KORVALE PRIVATE korvale_program korvale_win32 korvale_warnings)
# The static C and C++ runtimes bring their debug sections; the product needs none.
target_link_options(KORVALE PRIVATE -s)
korvale_add_resources(KORVALE)
