# Runs the game's command line as a player would, for what ends before a window opens.
# cmake -DGAME=<path to belote> -DVERSION=<project version> -P RunGameCommandLine.cmake
function(check arguments expected_status out_pattern err_pattern)
  execute_process(COMMAND "${GAME}" ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "'${arguments}' exited with ${status}, not ${expected_status}: ${out}${err}")
  endif()
  if(NOT out MATCHES "${out_pattern}" OR NOT err MATCHES "${err_pattern}")
    message(FATAL_ERROR "'${arguments}' printed\n${out}\non standard error:\n${err}")
  endif()
endfunction()

string(REPLACE "." "\\." version_pattern "${VERSION}")
check("--version" 0 "^belote ${version_pattern}\n$" "^$")
check("--help" 0 "--think MIN,MAX.*--version" "^$")
check("--windowed;10,10" 2 "^$" "--windowed expects a size from 320,180 to 16384,16384.*--think MIN,MAX")
check("--bogus" 2 "^$" "--bogus.*--ui-dump FILE")
