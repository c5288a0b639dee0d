# Run by the build before any layer compiles (cmake -P): every #include "folder/file.h" of a
# layer's folder must name its own folder or a folder of a layer it links. The include paths
# refuse the rest too, but as "No such file or directory"; this says which rule was broken.
#   cmake -DSOURCE_DIR=... -DSTAMP=... "-DRULES=rules:base,rules|storage:..." -P check-layers.cmake
# The rules come from CMakeLists.txt, which derives them from each layer's links.
cmake_minimum_required(VERSION 3.18)
string(REPLACE "|" ";" rules "${RULES}")
set(layers "")
foreach(rule IN LISTS rules)
  string(REGEX REPLACE ":.*$" "" layer "${rule}")
  string(REGEX REPLACE "^[^:]*:" "" allowed "${rule}")
  string(REPLACE "," ";" may_include_${layer} "${allowed}")
  list(APPEND layers "${layer}")
endforeach()

set(broken "")
foreach(layer IN LISTS layers)
  file(GLOB files "${SOURCE_DIR}/${layer}/*.cpp" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/platform/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([a-z_]+)/.*$" "\\1" folder "${line}")
      if(folder IN_LIST layers AND NOT folder IN_LIST may_include_${layer})
        file(RELATIVE_PATH where "${SOURCE_DIR}" "${file}")
        string(REPLACE ";" ", " allowed "${may_include_${layer}}")
        string(APPEND broken "  ${where}: ${line}\n    the ${layer} layer may include only: ${allowed}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(broken)
  message(FATAL_ERROR "An include reaches up across the layers:\n${broken}")
endif()
file(TOUCH "${STAMP}")
