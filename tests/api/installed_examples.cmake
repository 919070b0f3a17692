# Installs the build into a fresh prefix and builds and runs every example
# from outside the tree twice, as a user would: once with pkg-config and the
# compilers, once as a CMake project through find_package. A component the
# package does not have must fail find_package.
# -DBUILD=<build dir> -DSRC=<source dir> -DWORK=<scratch dir> -DCC=... -DCXX=...
file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
file(MAKE_DIRECTORY ${WORK})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY ${WORK})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  message(STATUS "${what}: ${out}")
endfunction()

run("install" ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})

# pkg-config: the README's link lines, run with LD_LIBRARY_PATH.
file(GLOB pcdirs ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
list(JOIN pcdirs ":" pcpath)
set(ENV{PKG_CONFIG_PATH} ${pcpath})
set(ENV{PKG_CONFIG_LIBDIR} ${pcpath})
foreach(ex vm_exp:c:ovkvmd1 fft:cpp:ovksd1 resize:c:ovkid1)
  string(REPLACE ":" ";" ex ${ex})
  list(GET ex 0 name)
  list(GET ex 1 lang)
  list(GET ex 2 pkg)
  execute_process(COMMAND pkg-config --cflags --libs ${pkg} OUTPUT_VARIABLE flags RESULT_VARIABLE rc
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config ${pkg} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  if(lang STREQUAL "c")
    run("cc ${name}" ${CC} -std=c99 -o ${WORK}/${name}_pc ${SRC}/examples/${name}.${lang} ${flags} -lm)
  else()
    run("c++ ${name}" ${CXX} -o ${WORK}/${name}_pc ${SRC}/examples/${name}.${lang} ${flags})
  endif()
  list(GET pcdirs 0 firstpc)
  get_filename_component(libdir ${firstpc} DIRECTORY)
  run("${name} (pkg-config)" ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${WORK}/${name}_pc)
endforeach()

# find_package: the examples' own project, with the SONAME version and components.
run("configure examples" ${CMAKE_COMMAND} -S ${SRC}/examples -B ${WORK}/cmake -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX})
run("build examples" ${CMAKE_COMMAND} --build ${WORK}/cmake)
foreach(name vm_exp fft resize)
  run("${name} (find_package)" ${WORK}/cmake/${name})
endforeach()

# An unknown component fails clearly.
file(WRITE ${WORK}/missing/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\nproject(m NONE)\nfind_package(ovk 12 REQUIRED COMPONENTS ovknosuch)\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/missing -B ${WORK}/missing/build -DCMAKE_PREFIX_PATH=${prefix}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "ovknosuch")
  message(FATAL_ERROR "find_package with an unknown component did not fail clearly:\n${out}\n${err}")
endif()
file(REMOVE_RECURSE ${WORK})
