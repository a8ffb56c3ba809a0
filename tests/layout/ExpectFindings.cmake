# Runs the layout check on the broken fixture: it must fail and name each of its faults.
file(REMOVE_RECURSE ${DATA_DIR})
execute_process(COMMAND ${BINARY} --headless --lang en --seed 1 --data-dir ${DATA_DIR}
                        --scene-dir ${FIXTURE_DIR} --scene LayoutBroken --script ${FIXTURE_DIR}/LayoutBroken.vscript
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
message("${out}")
if(code EQUAL 0)
  message(FATAL_ERROR "the layout check passed a screen with a covered button, a text off screen and an overflowing label")
endif()
foreach(expected "covered \\| Canvas/Play \\| by Canvas/Banner" "off-screen \\| Canvas/Far " "overflow \\| Canvas/Tight ")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "the layout check did not report: ${expected}")
  endif()
endforeach()
if(out MATCHES "Canvas/Fine")
  message(FATAL_ERROR "the layout check reported a label that fits")
endif()
