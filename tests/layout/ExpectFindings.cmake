# Runs the layout check on the broken fixtures: each must fail and name exactly its faults.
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

# One case of each rule: text over text, text under 14 px, a label snug against its button's
# sides; a window covering a button and anything under a dimmer are allowed, and so is a label with
# room on its button.
execute_process(COMMAND ${BINARY} --headless --lang en --seed 1 --data-dir ${DATA_DIR}
                        --scene-dir ${FIXTURE_DIR} --scene LayoutRules --script ${FIXTURE_DIR}/LayoutRules.vscript
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
message("${out}")
if(code EQUAL 0)
  message(FATAL_ERROR "the layout check passed a screen that breaks its rules")
endif()
foreach(expected "text-over-text \\| Canvas/First \\| \"Drawn first\" under Canvas/Second"
                 "small-text \\| Canvas/Tiny " "overflow \\| Canvas/Snug/Label \\| .* touches the edge of its button")
  if(NOT out MATCHES "${expected}")
    message(FATAL_ERROR "the layout check did not report: ${expected}")
  endif()
endforeach()
foreach(unexpected "Canvas/Under" "Canvas/Roomy" "Canvas/Dimmed" "Canvas/Background")
  if(out MATCHES "${unexpected}")
    message(FATAL_ERROR "the layout check reported what its rules allow: ${unexpected}")
  endif()
endforeach()
