# Asks ImageMagick's identify what it makes of the two committed pictures:
# the background must read as a 100x100 true-colour bitmap of three 8-bit
# channels (24 bits a pixel), the icon as a 32x32 icon of 4 bits a pixel
# (16 colours). Run as: cmake -DIDENTIFY=... -DRESOURCES=... -P identify_check.cmake
if(NOT IDENTIFY)
    message(FATAL_ERROR "ImageMagick's identify was not found; scripts/install-deps installs imagemagick")
endif()

function(expect_identify file format expected)
    execute_process(COMMAND ${IDENTIFY} -format "${format}" ${RESOURCES}/${file}
                    OUTPUT_VARIABLE seen ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "identify could not read ${file}: ${errors}")
    endif()
    if(NOT seen STREQUAL expected)
        message(FATAL_ERROR "identify reads ${file} as '${seen}', expected '${expected}'")
    endif()
    message(STATUS "${file}: ${seen}")
endfunction()

expect_identify(background.bmp "%m %wx%h %z-bit %[type]" "BMP3 100x100 8-bit TrueColor")
expect_identify(star.ico "%m %wx%h %z-bit" "ICO 32x32 4-bit")
