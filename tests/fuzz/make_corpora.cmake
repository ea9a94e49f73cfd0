# Copies the seeds of each fuzz target into SEED_DIR/<target>/ from the data
# the game really reads: the source tree's data and replay scripts, the built
# asset tree ASSET_DIR (fonts and armatures are made at build time), the ad
# answers of the client's tests, the format strings of the settings, and the
# hand-written seeds of tests/fuzz/seeds/<target>/. Run as
#   cmake -DSOURCE_DIR=... -DASSET_DIR=... -DSEED_DIR=... -P make_corpora.cmake
# The folder is made again from scratch each time; what a run finds goes into
# a corpus folder of its own (docs/fuzzing.md), which this never touches.

cmake_minimum_required(VERSION 3.25)

set(targets plist_fuzz layout_fuzz bitmap_font_fuzz armature_fuzz ad_answer_fuzz data_format_fuzz script_fuzz)
file(REMOVE_RECURSE "${SEED_DIR}")
foreach(target IN LISTS targets)
  file(MAKE_DIRECTORY "${SEED_DIR}/${target}")
endforeach()

if(NOT IS_DIRECTORY "${ASSET_DIR}")
  message(STATUS "fuzz corpora: no built asset tree at ${ASSET_DIR}; fonts and armatures get only the small seeds")
endif()

# Copies every file matching the globs into the target's folder, named after
# its path below `base` so that equal names of different folders both stay.
function(seed target base)
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${ARGN})
  foreach(file IN LISTS files)
    file(RELATIVE_PATH name "${base}" "${file}")
    string(REPLACE "/" "_" name "${name}")
    file(COPY_FILE "${file}" "${SEED_DIR}/${target}/${name}")
  endforeach()
endfunction()

# Writes one seed per text, named by its hash.
function(seed_texts target)
  foreach(text IN LISTS ARGN)
    string(SHA1 name "${text}")
    file(WRITE "${SEED_DIR}/${target}/${name}" "${text}")
  endforeach()
endfunction()

seed(plist_fuzz "${SOURCE_DIR}" "${SOURCE_DIR}/assets/data/*.plist" "${SOURCE_DIR}/tests/scripts/*.plist"
     "${SOURCE_DIR}/tests/fixtures/*.plist")
seed(plist_fuzz "${ASSET_DIR}" "${ASSET_DIR}/*.plist")
seed(layout_fuzz "${SOURCE_DIR}" "${SOURCE_DIR}/assets/data/panels/*.json")
seed(bitmap_font_fuzz "${ASSET_DIR}" "${ASSET_DIR}/*.fnt")
seed(bitmap_font_fuzz "${SOURCE_DIR}" "${SOURCE_DIR}/tests/fixtures/*.fnt")
seed(armature_fuzz "${ASSET_DIR}" "${ASSET_DIR}/*.ExportJson")
seed(armature_fuzz "${SOURCE_DIR}" "${SOURCE_DIR}/tests/fixtures/*.ExportJson")
seed(script_fuzz "${SOURCE_DIR}" "${SOURCE_DIR}/tests/scripts/*.txt")
foreach(target IN LISTS targets)
  seed(${target} "${SOURCE_DIR}/tests/fuzz/seeds/${target}" "${SOURCE_DIR}/tests/fuzz/seeds/${target}/*")
endforeach()

# The ad answers the client's tests feed it: their raw string literals.
file(GLOB pinwheel_tests "${SOURCE_DIR}/tests/game/platform/*pinwheel*.cpp")
foreach(test IN LISTS pinwheel_tests)
  file(READ "${test}" source)
  string(REGEX MATCHALL "R\"\\([^)]*\\)\"" literals "${source}")
  set(answers "")
  foreach(literal IN LISTS literals)
    string(REGEX REPLACE "^R\"\\((.*)\\)\"$" "\\1" answer "${literal}")
    list(APPEND answers "${answer}")
  endforeach()
  seed_texts(ad_answer_fuzz ${answers})
endforeach()

# The format strings of the settings (the texts with a conversion), each after
# a first line naming the values their caller gives: 's' a text, 'd' a number.
file(GLOB settings "${SOURCE_DIR}/assets/settings/*.json")
foreach(json IN LISTS settings)
  file(READ "${json}" source)
  string(REGEX MATCHALL "\"[^\"\n]*%[^\"\n]*\"" strings "${source}")
  set(seeds "")
  foreach(quoted IN LISTS strings)
    string(REGEX REPLACE "^\"(.*)\"$" "\\1" format "${quoted}")
    string(REPLACE "\\n" "\n" format "${format}")
    string(REGEX MATCHALL "%[-+ #0]*[0-9]*(\\.[0-9]*)?[sdi]" conversions "${format}")
    set(kinds "")
    foreach(conversion IN LISTS conversions)
      if(conversion MATCHES "s$")
        string(APPEND kinds "s")
      else()
        string(APPEND kinds "d")
      endif()
    endforeach()
    list(APPEND seeds "${kinds}\n${format}")
  endforeach()
  seed_texts(data_format_fuzz ${seeds})
endforeach()

foreach(target IN LISTS targets)
  file(GLOB seeds "${SEED_DIR}/${target}/*")
  list(LENGTH seeds count)
  message(STATUS "fuzz corpora: ${target}: ${count} seeds")
endforeach()
