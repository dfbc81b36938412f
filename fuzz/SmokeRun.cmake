# One short fuzz run: cmake -DFUZZER=... -DNAME=... -DSECONDS=... -DSEEDS=dir -DASSETS=dir
# -DWORK=dir -P SmokeRun.cmake. Seeds: the files in SEEDS and the asset folders its ASSETS file
# lists; new inputs go to WORK/corpus, a crashing input to WORK/. Prints the executions run.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
set(dirs ${WORK}/corpus)
if(EXISTS ${SEEDS})
  list(APPEND dirs ${SEEDS})
  if(EXISTS ${SEEDS}/ASSETS)
    file(STRINGS ${SEEDS}/ASSETS folders)
    foreach(folder ${folders})
      list(APPEND dirs ${ASSETS}/${folder})
    endforeach()
  endif()
endif()
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=16384
          -print_final_stats=1 -artifact_prefix=${WORK}/ ${dirs}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE out)
string(REGEX MATCH "Done ([0-9]+) runs in ([0-9]+) second" done "${out}")
if(NOT status EQUAL 0)
  message("${out}")
  message(FATAL_ERROR "fuzz ${NAME}: FAULT (status ${status}); the input is in ${WORK}/")
endif()
if(NOT done)
  message("${out}")
  message(FATAL_ERROR "fuzz ${NAME}: the run did not report its executions")
endif()
set(line "fuzz ${NAME}: ${CMAKE_MATCH_1} executions in ${CMAKE_MATCH_2} s, no fault")
file(WRITE ${WORK}/summary.txt "${line}\n")
message("${line}")
