# Makes both pictures again with the generator and compares them byte for
# byte with the committed ones. Run as:
# cmake -DGENERATOR=... -DOUTPUT=... -DRESOURCES=... -P regenerate_check.cmake
file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${GENERATOR} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "picture_generator failed (exit ${result})")
endif()
foreach(file background.bmp star.ico)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${file} ${RESOURCES}/${file}
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "regenerated ${file} differs from resources/${file}")
    endif()
endforeach()
