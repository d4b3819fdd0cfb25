# Turns the sources in content/ into the files that the game loads, rebuilding only what changed.

find_program(PYTHON python3 REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(content ${PROJECT_SOURCE_DIR}/content)
set(assets ${PROJECT_BINARY_DIR}/assets)
set(asset_files)

# A program finds its content beside itself.
file(CREATE_LINK ${content} ${PROJECT_BINARY_DIR}/content SYMBOLIC)

# Runs the command after the named arguments, with <SOURCE> and <OUTPUT> filled in, for each source in a folder.
# A source whose name starts with '_' is a module that the others share.
function(make_assets folder from to tools)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${content}/${folder}/*.${from})
  set(modules ${sources})
  list(FILTER modules INCLUDE REGEX "/_[^/]*$")
  list(FILTER sources EXCLUDE REGEX "/_[^/]*$")
  foreach(source ${sources})
    file(RELATIVE_PATH name ${content} ${source})
    string(REGEX REPLACE "${from}$" ${to} name ${name})
    get_filename_component(directory ${assets}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${directory})
    string(REPLACE <SOURCE> ${source} command "${ARGN}")
    string(REPLACE <OUTPUT> ${assets}/${name} command "${command}")
    add_custom_command(OUTPUT ${assets}/${name} COMMAND ${command} DEPENDS ${source} ${modules} ${tools}
      COMMENT "Making ${name}" VERBATIM)
    list(APPEND asset_files ${assets}/${name})
  endforeach()
  set(asset_files ${asset_files} PARENT_SCOPE)
endfunction()

set(tools ${PROJECT_SOURCE_DIR}/tools)
file(GLOB_RECURSE model_tools CONFIGURE_DEPENDS ${tools}/make_model*.py ${tools}/model*/*.py)
set(sound_tools ${tools}/make_sound.py ${tools}/synth.py)
set(picture_tools ${tools}/make_picture.py ${content}/models/level/_outlines.py)  # the map is drawn from the level

make_assets(art svg png "" ${RSVG_CONVERT} <SOURCE> -o <OUTPUT>)
make_assets(art py png "${picture_tools}" ${PYTHON} -B ${tools}/make_picture.py ${RSVG_CONVERT} <SOURCE> <OUTPUT>)
make_assets(models py glb "${model_tools}" ${PYTHON} -B ${tools}/make_model.py <SOURCE> <OUTPUT>)
make_assets(sounds py wav "${sound_tools}" ${PYTHON} -B ${tools}/make_sound.py <SOURCE> <OUTPUT>)

# A file whose source is gone would still load here, and be missing from a fresh clone.
file(GLOB_RECURSE leftovers ${assets}/*)
list(REMOVE_ITEM leftovers ${asset_files})
foreach(leftover ${leftovers})
  file(REMOVE ${leftover})
endforeach()

add_custom_target(assets ALL DEPENDS ${asset_files})
