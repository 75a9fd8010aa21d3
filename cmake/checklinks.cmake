# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DREADELF=... -DPROGRAM=... -DFORBIDDEN=regex -P checklinks.cmake: fails when PROGRAM
# needs a shared library whose name matches FORBIDDEN, e.g. a reader that should need
# no widgets.
execute_process(COMMAND ${READELF} --dynamic ${PROGRAM}
                OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot read the dynamic section of ${PROGRAM}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" needed "${dynamic}")
if(NOT needed)
  message(FATAL_ERROR "${PROGRAM} needs no shared library at all; is it the right file?")
endif()
foreach(entry ${needed})
  if(entry MATCHES "${FORBIDDEN}")
    message(FATAL_ERROR "${PROGRAM} links what it should not: ${entry}")
  endif()
endforeach()
message(STATUS "${PROGRAM}: ${needed}")
