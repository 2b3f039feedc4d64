# Build helpers shared by every module: one static library per folder, one test program per test folder.

# Library code never throws: the browser build runs without exception support.
set(SNOWROLL_LIB_FLAGS -Wall -Wextra -fno-exceptions)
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
# A static library of every .cpp in the given folders (default: the current one).
function(snowroll_module)
  cmake_parse_arguments(M "" "NAME" "DIRS;DEPS" ${ARGN})
  if(NOT M_DIRS)
    set(M_DIRS .)
  endif()
  set(srcs)
  foreach(d ${M_DIRS})
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  if(NOT srcs)
    # Header-only for now.
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
    return()
  endif()
  add_library(${M_NAME} STATIC ${srcs})
  set_property(GLOBAL APPEND PROPERTY SNOWROLL_LIBRARIES ${M_NAME})
  target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${M_NAME} PRIVATE ${SNOWROLL_LIB_FLAGS})
  target_link_libraries(${M_NAME} PUBLIC ${M_DEPS})
endfunction()

# snowroll_test(NAME <target> DEPS <target>...)
# One GoogleTest program from every .cpp in the current folder, its tests registered with CTest.
function(snowroll_test)
  cmake_parse_arguments(T "" "NAME" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${T_NAME} ${srcs})
  target_compile_options(${T_NAME} PRIVATE -Wall -Wextra)
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} snowroll_test_support GTest::gtest GTest::gmock)
  # The game's libraries refer to each other both ways; the whole set resolves every such link.
  snowroll_link_all(${T_NAME})
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SNOWROLL_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# Every library of the project except the platform backends (windows, GL, device audio): what a
# headless program links. Static libraries of the game refer to each other both ways, so the
# list is linked as one group.
set(SNOWROLL_BACKEND_LIBRARIES engine_frontend engine_render_gles3 engine_input_glfw engine_input_web engine_audio_openal)
function(snowroll_link_all target)
  get_property(libs GLOBAL PROPERTY SNOWROLL_LIBRARIES)
  list(REMOVE_ITEM libs ${SNOWROLL_BACKEND_LIBRARIES})
  list(REMOVE_DUPLICATES libs)
  if(EMSCRIPTEN)
    target_link_libraries(${target} PRIVATE ${libs})
  else()
    target_link_libraries(${target} PRIVATE -Wl,--start-group ${libs} -Wl,--end-group)
    # usage requirements (include folders, definitions) of every library
    foreach(lib ${libs})
      target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
  endif()
endfunction()
