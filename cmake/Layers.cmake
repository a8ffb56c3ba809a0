# The layers of the source tree, lowest first: the engine, the game's subsystems, the binary's own
# code. A folder of src/ may include only itself and the folders before it in this list; each
# layer's library links exactly those. Both the build (CMakeLists.txt) and the include check
# (CheckLayers.cmake) read this one list, so they cannot disagree.
set(VELTRANA_LAYERS platform localization services survivor level camp world tutorials shell app)

# The layers `layer` may use: every layer before it. Unknown layers get an empty list.
function(veltrana_layers_below layer out)
  list(FIND VELTRANA_LAYERS ${layer} at)
  set(below)
  if(at GREATER 0)
    list(SUBLIST VELTRANA_LAYERS 0 ${at} below)
  endif()
  set(${out} ${below} PARENT_SCOPE)
endfunction()
