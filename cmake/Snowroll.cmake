# Build helpers shared by every module: one static library per folder, one test program per test folder.

# Library code never throws: the browser build runs without exception support.
set(SNOWROLL_LIB_FLAGS -Wall -Wextra -fno-exceptions)
if(SNOWROLL_FUZZ)
  # Coverage for libFuzzer in the libraries the fuzz targets link; the test programs go without it
  # (clang 14 cannot assemble some coroutine code with both this and -fsanitize=undefined).
  list(APPEND SNOWROLL_LIB_FLAGS -fsanitize=fuzzer-no-link)
endif()
add_compile_definitions(JSON_NOEXCEPTION GLM_FORCE_DEPTH_ZERO_TO_ONE_OFF GLM_ENABLE_EXPERIMENTAL
                        SNOWROLL_ASSET_ROOT="${PROJECT_SOURCE_DIR}/assets")

if(EMSCRIPTEN)
  # Never the host's /usr/include: a folder of links to the header-only libraries only.
  set(SNOWROLL_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
  file(MAKE_DIRECTORY ${SNOWROLL_WEB_INCLUDE})
  foreach(dir nlohmann glm stb)
    if(NOT EXISTS ${SNOWROLL_WEB_INCLUDE}/${dir})
      file(CREATE_LINK /usr/include/${dir} ${SNOWROLL_WEB_INCLUDE}/${dir} SYMBOLIC)
    endif()
  endforeach()
  include_directories(SYSTEM ${SNOWROLL_WEB_INCLUDE})
else()
  include_directories(SYSTEM /usr/include/stb)
endif()

# snowroll_module(NAME <target> [DIRS <folder>...] [DEPS <target>...])
# A static library of every .cpp in the given folders (default: the current one). DEPS are the
# libraries whose headers it includes: it links exactly those, and the layering check
# (cmake/CheckLayering.cmake) refuses an include of any other library's folder.
function(snowroll_module)
  cmake_parse_arguments(M "" "NAME" "DIRS;DEPS" ${ARGN})
  if(NOT M_DIRS)
    set(M_DIRS .)
  endif()
  set(srcs)
  set(dirs)
  foreach(d ${M_DIRS})
    get_filename_component(abs ${CMAKE_CURRENT_SOURCE_DIR}/${d} ABSOLUTE)
    list(APPEND dirs ${abs})
    file(GLOB s CONFIGURE_DEPENDS ${abs}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  snowroll_declare_layer(${M_NAME} "${dirs}")
  if(NOT srcs)
    # Header-only for now.
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(${M_NAME} STATIC ${srcs})
  target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${M_NAME} PRIVATE ${SNOWROLL_LIB_FLAGS})
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
endfunction()

# Records the folders whose sources and headers make up `target`, for the layering check; its
# declared dependencies are read from the target's link libraries when the build is generated.
function(snowroll_declare_layer target dirs)
  set_property(GLOBAL APPEND PROPERTY SNOWROLL_LAYERS ${target})
  set_property(GLOBAL PROPERTY SNOWROLL_LAYER_DIRS_${target} "${dirs}")
endfunction()

# snowroll_test(NAME <target> DEPS <target>...)
# One GoogleTest program from every .cpp in the current folder, its tests registered with CTest.
function(snowroll_test)
  cmake_parse_arguments(T "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${T_NAME} ${srcs})
  target_compile_options(${T_NAME} PRIVATE -Wall -Wextra)
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} snowroll_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SNOWROLL_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# The layering check: one manifest per library (its folders, then its declared dependencies) and a
# build step that fails when a library includes a header of a library it does not declare. On by
# default; scripts/check-layering runs it alone.
option(SNOWROLL_CHECK_LAYERING "Fail the build when a library includes an undeclared library's header" ON)
function(snowroll_layering_check)
  get_property(layers GLOBAL PROPERTY SNOWROLL_LAYERS)
  set(manifest ${CMAKE_BINARY_DIR}/layering)
  set(sources)
  set(manifests)
  foreach(lib ${layers})
    get_property(dirs GLOBAL PROPERTY SNOWROLL_LAYER_DIRS_${lib})
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      set(deps "$<JOIN:$<TARGET_PROPERTY:${lib},INTERFACE_LINK_LIBRARIES>,$<COMMA>>")
    else()
      set(deps "$<JOIN:$<TARGET_PROPERTY:${lib},LINK_LIBRARIES>,$<COMMA>>")
    endif()
    string(REPLACE ";" "," folders "${dirs}")
    file(GENERATE OUTPUT ${manifest}/${lib}.txt CONTENT "${folders}\n${deps}\n")
    list(APPEND manifests ${manifest}/${lib}.txt)
    foreach(d ${dirs})
      file(GLOB s CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.h)
      list(APPEND sources ${s})
    endforeach()
  endforeach()
  add_custom_command(OUTPUT ${manifest}/checked.stamp
                     COMMAND ${CMAKE_COMMAND} -DMANIFEST_DIR=${manifest} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}
                             -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
                     COMMAND ${CMAKE_COMMAND} -E touch ${manifest}/checked.stamp
                     DEPENDS ${sources} ${manifests} ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake
                     COMMENT "Checking that every library includes only the libraries it declares"
                     VERBATIM)
  if(SNOWROLL_CHECK_LAYERING)
    add_custom_target(check_layering ALL DEPENDS ${manifest}/checked.stamp)
  else()
    add_custom_target(check_layering DEPENDS ${manifest}/checked.stamp)
  endif()
endfunction()
