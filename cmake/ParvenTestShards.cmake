# Read by ctest at its start, once per test program (parven_add_tests in
# ParvenBuild.cmake): registers the program's shards, or its single tests
# through the file gtest_discover_tests made.

function(parven_register_tests name program folder each_file each shard_size)
  if(each OR "$ENV{PARVEN_TEST_EACH}")
    include(${each_file})
    return()
  endif()
  if(NOT EXISTS "${program}")
    add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)
    return()
  endif()
  # The program's list of tests, asked again when the program is rebuilt.
  set(list_file "${folder}/${name}.tests")
  if(NOT EXISTS "${list_file}" OR NOT "${list_file}" IS_NEWER_THAN "${program}")
    execute_process(COMMAND "${program}" --gtest_list_tests
      WORKING_DIRECTORY "${folder}" TIMEOUT 120
      OUTPUT_VARIABLE listed RESULT_VARIABLE result ERROR_QUIET)
    if(NOT result EQUAL 0)
      # The entry fails and its output says why the program cannot list.
      add_test(${name}_CANNOT_LIST "${program}" --gtest_list_tests)
      file(REMOVE "${list_file}")
      return()
    endif()
    file(WRITE "${list_file}" "${listed}")
  endif()
  # Test lines are indented; the suites' are not. Disabled tests are not
  # run by a shard.
  file(STRINGS "${list_file}" tests REGEX "^  [^ #]")
  list(FILTER tests EXCLUDE REGEX "^  DISABLED_")
  list(LENGTH tests count)
  math(EXPR shards "(${count} + ${shard_size} - 1) / ${shard_size}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test "${name}.${number}of${shards}")
    add_test("${test}" "${program}")
    set_tests_properties("${test}" PROPERTIES
      WORKING_DIRECTORY "${folder}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
