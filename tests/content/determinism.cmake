# Runs the content generator twice into two fresh folders and compares every
# file it writes (the assembly file names its own folder, so it is left out).
foreach(run a b)
  file(REMOVE_RECURSE ${WORK}/${run})
  file(MAKE_DIRECTORY ${WORK}/${run})
  execute_process(
    COMMAND ${GENERATOR} ${ART} ${WORK}/${run} ${WORK}/${run}/resources.bin ${WORK}/${run}/table.cpp
            ${WORK}/${run}/resources.S ${WORK}/${run}/stamp
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "generator run ${run} failed: ${result}")
  endif()
endforeach()
file(GLOB files RELATIVE ${WORK}/a ${WORK}/a/*)
list(LENGTH files count)
if(count LESS 260)
  message(FATAL_ERROR "only ${count} files made")
endif()
foreach(f ${files})
  if(f STREQUAL "resources.S")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${f} ${WORK}/b/${f}
                  RESULT_VARIABLE different)
  if(different)
    message(FATAL_ERROR "${f} differs between two runs")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "${count} files identical over two runs")
