# Run by ctest when it reads the tests: registers one test per GoogleTest suite of one test program.
#
# A suite runs in one process, not one per test: every process loads the game's libraries, and a GUI suite
# starts CEGUI with all its fonts, schemes and layouts, which costs more than most of the suite's tests.
# A failing suite's output names the failing tests. A suite whose every test skipped reports as skipped: the
# programs' shared entry (tests/TestMain.cpp) then exits with 77; a suite with any failing test fails.
#
# Input: program (the test program's path), prefix (put before each suite's name), label, workdir.
# A program that is missing or cannot list its tests gives one failing test named after the program.
if(NOT EXISTS "${program}")
  add_test("${prefix}${label}.NOT_BUILT" "${program}")
  return()
endif()
execute_process(COMMAND "${program}" --gtest_list_tests
  WORKING_DIRECTORY "${workdir}" OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
  add_test("${prefix}${label}.LISTING" "${program}" --gtest_list_tests)
  set_tests_properties("${prefix}${label}.LISTING" PROPERTIES LABELS "${label}" WORKING_DIRECTORY "${workdir}")
  return()
endif()
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite line is its name and a dot, for a typed suite followed by a comment naming the type.
  if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.(  #.*)?$")
    continue()
  endif()
  set(suite "${CMAKE_MATCH_1}")
  if(suite MATCHES "^DISABLED_")
    continue()
  endif()
  add_test("${prefix}${suite}" "${program}" "--gtest_filter=${suite}.*")
  set_tests_properties("${prefix}${suite}" PROPERTIES LABELS "${label}" WORKING_DIRECTORY "${workdir}"
    SKIP_RETURN_CODE 77)
endforeach()
