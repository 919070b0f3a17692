# Build helpers: every source folder is one OBJECT component, created on first
# use; a shared library links the components under its source trees and
# exports exactly the functions its public header declares.

set(OVK_LIB_COMPILE_OPTIONS
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>
    -ffunction-sections -fdata-sections)

# Component for one folder (path relative to the source root); returns its
# target name in OUT, or "" when the folder holds no sources.
function(ovk_component dir OUT)
  string(REPLACE "/" "_" name "ovkc_${dir}")
  if(NOT TARGET ${name})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    if(NOT srcs)
      set(${OUT} "" PARENT_SCOPE)
      return()
    endif()
    add_library(${name} OBJECT ${srcs})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${OVK_LIB_COMPILE_OPTIONS})
    target_link_libraries(${name} PRIVATE hwy::hwy)
    # Header-only use of Highway: its debug assertions (on under sanitizers)
    # would call into its own library, which the libraries do not link.
    target_compile_definitions(${name} PRIVATE HWY_COMPILE_ONLY_STATIC=1 HWY_IS_DEBUG_BUILD=0)
  endif()
  set(${OUT} ${name} PARENT_SCOPE)
endfunction()

# Every folder with sources under a tree, sorted.
function(ovk_tree_components root OUT)
  set(result)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${root})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}
         ${CMAKE_SOURCE_DIR}/${root}/*.cpp ${CMAKE_SOURCE_DIR}/${root}/*.c)
    set(dirs)
    foreach(f IN LISTS files)
      get_filename_component(d ${f} DIRECTORY)
      list(APPEND dirs ${d})
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    list(SORT dirs)
    foreach(d IN LISTS dirs)
      ovk_component(${d} comp)
      if(comp)
        list(APPEND result ${comp})
      endif()
    endforeach()
  endif()
  set(${OUT} ${result} PARENT_SCOPE)
endfunction()

set(OVK_LIBRARIES "" CACHE INTERNAL "")

function(ovk_shared_library name)
  cmake_parse_arguments(L "" "HEADER" "ROOTS;EXCLUDE" ${ARGN})
  set(header ${CMAKE_SOURCE_DIR}/include/${L_HEADER})
  set(map ${CMAKE_BINARY_DIR}/exports/${name}.map)
  set(list ${CMAKE_BINARY_DIR}/exports/${name}.txt)
  add_custom_command(
    OUTPUT ${map} ${list}
    COMMAND ${CMAKE_COMMAND} -DHEADER=${header} -DMAP=${map} -DLIST=${list}
            -P ${CMAKE_SOURCE_DIR}/cmake/ExportMap.cmake
    DEPENDS ${header} ${CMAKE_SOURCE_DIR}/cmake/ExportMap.cmake
    COMMENT "Export list of lib${name} from ${L_HEADER}")
  add_custom_target(${name}_exports DEPENDS ${map} ${list})

  set(objs)
  # Components under an EXCLUDE folder stay out of this library.
  set(skip)
  foreach(ex IN LISTS L_EXCLUDE)
    ovk_tree_components(${ex} excomps)
    list(APPEND skip ${excomps})
  endforeach()
  foreach(root IN LISTS L_ROOTS)
    ovk_tree_components(${root} comps)
    foreach(c IN LISTS comps)
      if(NOT c IN_LIST skip)
        list(APPEND objs $<TARGET_OBJECTS:${c}>)
      endif()
    endforeach()
  endforeach()
  add_library(${name} SHARED ${objs})
  add_dependencies(${name} ${name}_exports)
  # Installed libraries find libovkcore beside them, wherever the prefix is.
  set_target_properties(${name} PROPERTIES
    VERSION 12.0.0 SOVERSION 12
    LINKER_LANGUAGE CXX
    LINK_DEPENDS ${map}
    INSTALL_RPATH "$ORIGIN")
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/ovk>)
  target_link_options(${name} PRIVATE -Wl,--version-script=${map} -Wl,--gc-sections -Wl,--no-undefined
                      -Wl,-z,noexecstack)
  if(NOT name STREQUAL "ovkcore")
    target_link_libraries(${name} PUBLIC ovkcore)
  endif()
  set_property(TARGET ${name} PROPERTY OVK_HEADER ${L_HEADER})
  set_property(TARGET ${name} PROPERTY OVK_OBJECTS "${objs}")
  set(OVK_LIBRARIES ${OVK_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

function(ovk_install_package)
  install(TARGETS ${OVK_LIBRARIES} EXPORT ovkTargets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ovk
          FILES_MATCHING PATTERN "*.h")
  install(EXPORT ovkTargets NAMESPACE ovk:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ovk)
  include(CMakePackageConfigHelpers)
  set(OVK_SOVERSION 12)
  list(JOIN OVK_LIBRARIES " " OVK_LIBRARY_LIST)
  configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/ovkConfig.cmake.in
                                ${CMAKE_BINARY_DIR}/ovkConfig.cmake
                                INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ovk)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/ovkConfigVersion.cmake.in
                 ${CMAKE_BINARY_DIR}/ovkConfigVersion.cmake @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/ovkConfig.cmake ${CMAKE_BINARY_DIR}/ovkConfigVersion.cmake
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ovk)
  # The pkg-config files find the prefix from their own place, so an
  # installation moved with --prefix works as it stands.
  file(RELATIVE_PATH OVK_PC_PREFIX /ovk-root/${CMAKE_INSTALL_LIBDIR}/pkgconfig /ovk-root)
  string(REGEX REPLACE "/$" "" OVK_PC_PREFIX "${OVK_PC_PREFIX}")
  foreach(lib IN LISTS OVK_LIBRARIES)
    set(OVK_PC_NAME ${lib})
    if(lib STREQUAL "ovkcore")
      set(OVK_PC_REQUIRES "")
    else()
      set(OVK_PC_REQUIRES "ovkcore")
    endif()
    configure_file(${CMAKE_SOURCE_DIR}/cmake/ovk.pc.in ${CMAKE_BINARY_DIR}/pkgconfig/${lib}.pc @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/${lib}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  endforeach()
endfunction()
