find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Links a target to system libraries, given by their pkg-config names.
function(zav_link_packages target)
  foreach(package ${ARGN})
    string(MAKE_C_IDENTIFIER ${package} id)
    if(NOT TARGET PkgConfig::${id})
      pkg_check_modules(${id} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    endif()
    target_link_libraries(${target} PRIVATE PkgConfig::${id})
  endforeach()
endfunction()

# zav_module(FOLDER [STATIC] [PACKAGES ...] [USES ...]) makes the target zav_<last name of FOLDER> from
# every source below FOLDER but main.cpp. Component types register themselves, so a module is an object library
# that the programs link whole. A STATIC module holds no components, and the bakers may use it.
function(zav_module folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "STATIC" "" "PACKAGES;USES")
  cmake_path(GET folder FILENAME name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  if(arg_STATIC)
    add_library(zav_${name} STATIC ${sources})
  else()
    add_library(zav_${name} OBJECT ${sources})
    set_property(GLOBAL APPEND PROPERTY ZAV_OBJECT_MODULES zav_${name})
  endif()
  target_include_directories(zav_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  # Component types of the engine layer are told from the game's (platform/scene/describe.h).
  if(folder MATCHES "^platform/")
    target_compile_definitions(zav_${name} PRIVATE ZAV_ENGINE_KINDS)
  endif()
  target_link_libraries(zav_${name} PUBLIC fmt Threads::Threads ${arg_USES})
  zav_link_packages(zav_${name} ${arg_PACKAGES})
endfunction()

# Links the whole game, platform included, into a program.
function(zav_link_game target)
  get_property(modules GLOBAL PROPERTY ZAV_OBJECT_MODULES)
  target_link_libraries(${target} PRIVATE ${modules} zav_assets)
endfunction()
