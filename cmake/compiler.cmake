option(ZAV_WERROR "Treat warnings as errors" OFF)
option(ZAV_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
set(ZAV_BORROW_BAKED "" CACHE PATH "Use the content that another build has baked")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# The physics steps about 7 % faster at -O3 than at -O2, with the same results.
set(CMAKE_CXX_FLAGS_RELEASE "-O3 -DNDEBUG")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The last four warnings misfire inside the standard library with GCC 12.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-range-loop-construct -fno-math-errno
                    -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
if(ZAV_WERROR)
  add_compile_options(-Werror)
endif()
if(ZAV_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1 -DNDEBUG")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZAV_BORROW_BAKED)
  set(ZAV_BAKED_DIR ${ZAV_BORROW_BAKED})
else()
  set(ZAV_BAKED_DIR ${CMAKE_BINARY_DIR}/baked)
endif()
