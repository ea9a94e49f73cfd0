# Strict warnings for our own targets only; third-party headers come in as SYSTEM.
function(glowup_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
    -Wformat=2 -Werror)
  # GCC 12 at -O2/-O3 reports -Wrestrict inside libstdc++'s own std::string
  # code for plain string concatenation (GCC bug 105329); it is not about our
  # code, so it does not stop an optimised build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Tests walk node trees through pointers they have just checked with gtest's
# ASSERT macros, which GCC's optimiser cannot see through; -Wnull-dereference
# (active only in optimised builds) then reports every such walk.
function(glowup_test_warnings target)
  target_compile_options(${target} PRIVATE -Wno-null-dereference)
endfunction()
