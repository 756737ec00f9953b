# Run by ctest when it reads the tests: registers one test per GoogleTest suite of one test program.
#
# A suite runs in one process, not one per test: every process loads the game's libraries, and a GUI suite
# starts CEGUI with all its fonts, schemes and layouts, which costs more than most of the suite's tests.
# A failing suite's output names the failing tests. A suite whose every test skipped reports as skipped: the
# programs' shared entry (tests/TestMain.cpp) then exits with 77; a suite with any failing test fails.
#
# Input: program (the test program's path), prefix (put before each suite's name), label, workdir, suite_costs,
# display_wrapper (a command that runs its arguments on a display of their own).
# A program that is missing or cannot list its tests gives one failing test named after the program.
if(NOT EXISTS "${program}")
  add_test("${prefix}${label}.NOT_BUILT" "${program}")
  return()
endif()
# The listing is kept beside the program until the program is built again: every ctest start reads the tests, and
# starting each program to list them costs seconds on a loaded machine.
set(kept_listing "${program}.tests")
if(EXISTS "${kept_listing}" AND "${kept_listing}" IS_NEWER_THAN "${program}")
  file(READ "${kept_listing}" listing)
else()
  execute_process(COMMAND "${program}" --gtest_list_tests
    WORKING_DIRECTORY "${workdir}" OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE listed)
  if(NOT listed EQUAL 0)
    add_test("${prefix}${label}.LISTING" "${program}" --gtest_list_tests)
    set_tests_properties("${prefix}${label}.LISTING" PROPERTIES LABELS "${label}" WORKING_DIRECTORY "${workdir}")
    return()
  endif()
  file(WRITE "${kept_listing}" "${listing}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
# The suites in the listing's order, and each suite's tests (tests_<suite>).
set(suites "")
foreach(line IN LISTS lines)
  # A suite line is its name and a dot, for a typed suite followed by a comment naming the type; a test line is
  # indented, for a parameterised test followed by a comment naming the parameter.
  if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.(  #.*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set("tests_${suite}" "")
  elseif(line MATCHES "^  ([A-Za-z_][A-Za-z0-9_/]*)")
    set(test "${CMAKE_MATCH_1}")
    if(NOT test MATCHES "^DISABLED_")
      list(APPEND "tests_${suite}" "${test}")
    endif()
  endif()
endforeach()

# add_suite_test NAME FILTER [COST seconds] [WRAPPER command...]: one ctest test running the program's tests that
# the GoogleTest filter picks, through the wrapper when given.
function(add_suite_test name filter)
  cmake_parse_arguments(PARSE_ARGV 2 run "" "COST" "WRAPPER")
  add_test("${name}" ${run_WRAPPER} "${program}" "--gtest_filter=${filter}")
  set_tests_properties("${name}" PROPERTIES LABELS "${label}" WORKING_DIRECTORY "${workdir}" SKIP_RETURN_CODE 77)
  if(DEFINED run_COST)
    set_tests_properties("${name}" PROPERTIES COST ${run_COST})
  endif()
endfunction()

# Roughly the seconds a suite takes in one process, from suite_costs (test name, seconds, ...): ctest starts the
# costliest first, and a suite longer than pieceSeconds runs as pieces side by side, each a process of its own
# with every nth test of the suite (each piece pays the suite's start-up once more). The tests of a costed suite
# must not lean on one another's order or state. Every piece fails, passes or skips as a whole suite does. Each
# costed suite or piece runs on a display of its own (display_wrapper): a suite that plays the whole game finds its
# window on the display by the game's name and moves the display's one pointer, which two on one display would share.
set(pieceSeconds 60)
foreach(suite IN LISTS suites)
  if(suite MATCHES "^DISABLED_")
    continue()
  endif()
  set(name "${prefix}${suite}")
  list(FIND suite_costs "${name}" at)
  if(at EQUAL -1)
    add_suite_test("${name}" "${suite}.*")
    continue()
  endif()
  math(EXPR at "${at} + 1")
  list(GET suite_costs ${at} cost)
  list(LENGTH "tests_${suite}" count)
  math(EXPR pieces "(${cost} + ${pieceSeconds} - 1) / ${pieceSeconds}")
  if(pieces GREATER count)
    set(pieces ${count})
  endif()
  # A costed suite in one piece gets a display of its own as well: the whole-game suites among them move the
  # display's pointer, and two of them on one display would fight over it.
  if(pieces LESS 2)
    add_suite_test("${name}" "${suite}.*" COST ${cost} WRAPPER bash "${display_wrapper}")
    continue()
  endif()
  math(EXPR pieceCost "${cost} / ${pieces}")
  foreach(piece RANGE 1 ${pieces})
    set(filter "")
    set(index 0)
    foreach(test IN LISTS "tests_${suite}")
      math(EXPR slot "${index} % ${pieces} + 1")
      if(slot EQUAL piece)
        list(APPEND filter "${suite}.${test}")
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    string(JOIN ":" filter ${filter})
    add_suite_test("${name}/${piece}of${pieces}" "${filter}" COST ${pieceCost} WRAPPER bash "${display_wrapper}")
  endforeach()
endforeach()
