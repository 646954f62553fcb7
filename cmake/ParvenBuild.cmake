# What keeps a clean build cheap (docs/ARCHITECTURE.md, "Build"): line tables
# for debug information, test code optimised for compile speed, precompiled
# headers shared by every target, a compiler cache that a clone in another
# folder reuses, and a fast linker.

# Line tables are what a backtrace, a sanitizer report and a profiler need;
# full debug information made the objects several times larger and cost a
# sixth of every compile. A developer who debugs configures CMAKE_BUILD_TYPE=Debug,
# or sets CMAKE_CXX_FLAGS_RELWITHDEBINFO to what he wants.
if(CMAKE_CXX_FLAGS_RELWITHDEBINFO STREQUAL "-O2 -g -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG" CACHE STRING
    "Flags used by the CXX compiler during RELWITHDEBINFO builds." FORCE)
endif()

# Tests, fixtures and benchmarks' own code is compiled with -Og: their time
# is in the libraries they call, which keep -O2, and -Og compiles a test file
# in two thirds of the time. The precompiled headers stay valid: both define
# __OPTIMIZE__.
set(PARVEN_TEST_CODE_OPTIONS $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-Og>)

# Screens, printed pages and e-file writers are long lists of control, box
# and element definitions, run once per page turn, print or transmit: -O1
# builds them in two thirds of -O2's time, and the page turn and e-file
# benchmarks show no difference. Called from the folder that makes their
# library.
function(parven_page_code)
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS
    $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
endfunction()

# The compiler cache. The settings make a clean clone in another folder hit
# the objects of an earlier build of the same sources: paths under the source
# root are hashed relative to it, the build folder is not hashed, and the
# precompiled headers, made anew by each build, do not stop a hit. Without
# the inode cache each hit would hash its precompiled header, some 200 MB,
# and cost two seconds instead of a twentieth.
find_program(CCACHE_PROGRAM ccache)
find_program(ENV_PROGRAM env)
set(PARVEN_CCACHE_MAXSIZE "2G" CACHE STRING
  "Size of the compiler cache: a clean build fits in it several times")
if(CCACHE_PROGRAM AND ENV_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ENV_PROGRAM}
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    CCACHE_MAXSIZE=${PARVEN_CCACHE_MAXSIZE}
    ${CCACHE_PROGRAM})
endif()

# mold links the test programs several times faster than ld.bfd.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=mold" PARVEN_HAVE_MOLD)
if(PARVEN_HAVE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Qt's test library would give each target that links it its own source and
# build folders as macros: no file here reads them, and the absolute paths
# would make every test object differ between two clones.
function(parven_quiet_qt_test)
  if(TARGET Qt6::Test)
    set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
  endif()
endfunction()

# Precompiled headers. Four donor targets make one header each, and every
# target of the build reuses one of them: the standard library and Qt Core;
# with Qt Gui and Widgets; each of those with GoogleTest, for tests. Only
# system headers are precompiled: they never change under a developer, and
# their paths are the same in every clone, which the compiler cache needs.
# Each header costs every file that uses it about a second, so only what
# most files include belongs here.
set(PARVEN_PCH_CORE
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <unordered_map> <utility> <vector>
  <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QMap> <QObject> <QPointer> <QRegularExpression> <QSet> <QString>
  <QStringList> <QVariant>)
set(PARVEN_PCH_WIDGETS
  <QApplication> <QCheckBox> <QComboBox> <QHBoxLayout> <QLabel> <QLineEdit>
  <QPushButton> <QVBoxLayout> <QWidget>)
set(PARVEN_PCH_TESTS <gtest/gtest.h>)

# A donor is compiled with the fewest macros: a precompiled header made with
# a macro is refused by a file compiled without it. Qt Gui's and Widgets'
# headers are reached through their folders only, so that the donor does not
# define QT_GUI_LIB and QT_WIDGETS_LIB.
function(_parven_pch_donor name widgets tests)
  set(_target parven_pch_${name})
  set(_headers ${PARVEN_PCH_CORE})
  add_library(${_target} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch_donor.cpp)
  target_link_libraries(${_target} PRIVATE Qt6::Core)
  if(widgets)
    list(APPEND _headers ${PARVEN_PCH_WIDGETS})
    target_include_directories(${_target} SYSTEM PRIVATE
      $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  endif()
  if(tests)
    list(APPEND _headers ${PARVEN_PCH_TESTS})
    target_link_libraries(${_target} PRIVATE GTest::gtest)
    target_compile_options(${_target} PRIVATE ${PARVEN_TEST_CODE_OPTIONS})
  endif()
  # clang records the time of the header it was made from, which a clone
  # makes anew: the compiler cache could not hand the header to another folder.
  target_compile_options(${_target} PRIVATE
    $<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>)
  set_target_properties(${_target} PROPERTIES AUTOMOC OFF)
  target_precompile_headers(${_target} PRIVATE ${_headers})
endfunction()

# The libraries whose usage requirements a target's sources are compiled
# with: its own link libraries, public or private, and what those pass on to
# their users.
function(_parven_usage target out)
  set(_seen)
  get_target_property(_queue ${target} LINK_LIBRARIES)
  while(_queue)
    list(POP_FRONT _queue _lib)
    if(NOT _lib OR _lib MATCHES "^\\$<LINK_ONLY:" OR _lib IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_lib})
    if(TARGET ${_lib})
      get_target_property(_aliased ${_lib} ALIASED_TARGET)
      if(_aliased)
        list(APPEND _queue ${_aliased})
      endif()
      get_target_property(_next ${_lib} INTERFACE_LINK_LIBRARIES)
      if(_next)
        list(APPEND _queue ${_next})
      endif()
    endif()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# Whether any of `names` is in the list `usage`.
function(_parven_any_in usage names out)
  set(_found FALSE)
  foreach(_name ${names})
    if(_name IN_LIST usage)
      set(_found TRUE)
      break()
    endif()
  endforeach()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

# Whether moc has work in a target: a class of its sources, or of the header
# beside one, that declares Q_OBJECT, Q_GADGET or Q_NAMESPACE. A target
# without one is left out of AUTOMOC, which would otherwise scan it, make an
# empty file of moc output and compile it, for each of the many one-file test
# programs.
function(_parven_needs_moc target out)
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_needs FALSE)
  foreach(_src ${_sources})
    if(_src MATCHES "^\\$<" OR NOT _src MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH _src BASE_DIRECTORY ${_dir})
    string(REGEX REPLACE "\\.cpp$" ".h" _header ${_src})
    foreach(_file ${_src} ${_header})
      if(EXISTS ${_file})
        file(STRINGS ${_file} _hits REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(_hits)
          set(_needs TRUE)
          break()
        endif()
      endif()
    endforeach()
    if(_needs)
      break()
    endif()
  endforeach()
  set(${out} ${_needs} PARENT_SCOPE)
endfunction()

# Unity batches. Each compile of a file pays a second or two before its own
# code: the precompiled header, the project's headers, and the templates and
# inline functions every file of a folder instantiates again. A batch of a
# folder's files compiled as one unit pays that once: eight input pages cost
# 7 s together and 22 s apart. Names at namespace scope in a .cpp file,
# anonymous namespaces included, must therefore differ between the files of
# one library or test program.
#
# The batch files include their sources by paths relative to the source
# root, so that two clones in different folders make the same batch file,
# and the compiler cache serves one clone from the other; CMake's own unity
# build writes absolute paths. PARVEN_UNITY_BATCH=1 compiles every file on
# its own, as a developer hunting a name clash or a slow file may want.
set(PARVEN_UNITY_BATCH 8 CACHE STRING
  "Most .cpp files of one folder compiled together as one unit; 1 turns batches off")

# What makes two sources compile alike: only files with the same folder and
# the same per-file settings share a batch, which then takes those settings.
set(_PARVEN_SOURCE_SETTINGS COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS
  INCLUDE_DIRECTORIES OBJECT_DEPENDS SKIP_PRECOMPILE_HEADERS)

function(_parven_unity target)
  if(PARVEN_UNITY_BATCH LESS 2)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  get_target_property(_bin ${target} BINARY_DIR)
  set(_kept)
  set(_keys)
  foreach(_src ${_sources})
    if(_src MATCHES "^\\$<")
      list(APPEND _kept ${_src})
      continue()
    endif()
    set(_file ${_src})
    cmake_path(ABSOLUTE_PATH _file BASE_DIRECTORY ${_dir} NORMALIZE)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${_file} NORMALIZE _inside)
    set(_alone FALSE)
    foreach(_property GENERATED HEADER_FILE_ONLY SKIP_UNITY_BUILD_INCLUSION)
      get_source_file_property(_value ${_file} TARGET_DIRECTORY ${target} ${_property})
      if(_value)
        set(_alone TRUE)
      endif()
    endforeach()
    if(_alone OR NOT _inside OR NOT _file MATCHES "\\.cpp$")
      list(APPEND _kept ${_file})
      continue()
    endif()
    cmake_path(GET _file PARENT_PATH _key)
    foreach(_property ${_PARVEN_SOURCE_SETTINGS})
      get_source_file_property(_value ${_file} TARGET_DIRECTORY ${target} ${_property})
      string(APPEND _key "|${_value}")
    endforeach()
    string(MD5 _id "${_key}")
    if(NOT _id IN_LIST _keys)
      list(APPEND _keys ${_id})
      set(_model_${_id} ${_file})
    endif()
    list(APPEND _group_${_id} ${_file})
  endforeach()

  set(_batches)
  set(_n 0)
  foreach(_id ${_keys})
    list(LENGTH _group_${_id} _count)
    if(_count LESS 2)
      list(APPEND _kept ${_group_${_id}})
      continue()
    endif()
    # Batches of even size: 20 files make 7, 7 and 6, not 8, 8 and 4.
    math(EXPR _batch_count "(${_count} + ${PARVEN_UNITY_BATCH} - 1) / ${PARVEN_UNITY_BATCH}")
    math(EXPR _last "${_batch_count} - 1")
    foreach(_b RANGE ${_last})
      math(EXPR _from "${_count} * ${_b} / ${_batch_count}")
      math(EXPR _to "${_count} * (${_b} + 1) / ${_batch_count}")
      math(EXPR _length "${_to} - ${_from}")
      list(SUBLIST _group_${_id} ${_from} ${_length} _members)
      set(_content "// Made by the build: these sources compile as one unit.\n")
      foreach(_member ${_members})
        cmake_path(RELATIVE_PATH _member BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(APPEND _content "#include \"${_member}\"\n")
      endforeach()
      set(_unit ${_bin}/batch/${target}_${_n}.cpp)
      math(EXPR _n "${_n} + 1")
      file(CONFIGURE OUTPUT ${_unit} CONTENT "${_content}" @ONLY)
      foreach(_property ${_PARVEN_SOURCE_SETTINGS})
        get_source_file_property(_value ${_model_${_id}} TARGET_DIRECTORY ${target} ${_property})
        if(_value)
          set_source_files_properties(${_unit} TARGET_DIRECTORY ${target}
            PROPERTIES ${_property} "${_value}")
        endif()
      endforeach()
      # GCC warns of a class whose base is in an anonymous namespace, as a
      # test's fixture is, unless the class is in the main file, which in a
      # batch no source is.
      set_property(SOURCE ${_unit} TARGET_DIRECTORY ${target} APPEND PROPERTY
        COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
      list(APPEND _batches ${_unit})
    endforeach()
  endforeach()
  if(_batches)
    set_property(TARGET ${target} PROPERTY SOURCES ${_kept} ${_batches})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

function(_parven_targets_of dir out)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_sub ${_subdirs})
    _parven_targets_of(${_sub} _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# Called once every target is defined: leaves out of AUTOMOC the targets moc
# has nothing to do in, gives the code of tests, fixtures and benchmarks its
# options, makes the donors and gives each target of the build
# the precompiled header its usage allows.
function(parven_finish_targets)
  set(_pch TRUE)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    set(_pch FALSE)
  else()
    _parven_pch_donor(core FALSE FALSE)
    _parven_pch_donor(widgets TRUE FALSE)
    _parven_pch_donor(core_tests FALSE TRUE)
    _parven_pch_donor(widgets_tests TRUE TRUE)
  endif()
  _parven_targets_of(${PROJECT_SOURCE_DIR} _targets)
  foreach(_target ${_targets})
    get_target_property(_type ${_target} TYPE)
    if(NOT _type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|STATIC_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
       OR _target MATCHES "^parven_pch_")
      continue()
    endif()
    get_target_property(_automoc ${_target} AUTOMOC)
    if(_automoc)
      _parven_needs_moc(${_target} _moc)
      if(NOT _moc)
        set_target_properties(${_target} PROPERTIES AUTOMOC OFF)
      endif()
    endif()
    _parven_unity(${_target})
    _parven_usage(${_target} _usage)
    _parven_any_in("${_usage}" "GTest::gtest;GTest::GTest;GTest::gtest_main;GTest::Main" _tests)
    if(_tests OR _target MATCHES "_(tests|fixtures|bench)$|^bench_")
      target_compile_options(${_target} PRIVATE ${PARVEN_TEST_CODE_OPTIONS})
    endif()
    get_target_property(_skip ${_target} DISABLE_PRECOMPILE_HEADERS)
    if(NOT _pch OR _skip)
      continue()
    endif()
    _parven_any_in("${_usage}" "Qt6::Core;Qt::Core" _core)
    if(NOT _core)
      continue()
    endif()
    _parven_any_in("${_usage}" "Qt6::Widgets;Qt::Widgets;Qt6::Gui;Qt::Gui" _widgets)
    set(_donor core)
    if(_widgets)
      set(_donor widgets)
    endif()
    if(_tests)
      string(APPEND _donor _tests)
    endif()
    target_precompile_headers(${_target} REUSE_FROM parven_pch_${_donor})
  endforeach()
endfunction()

# Test registration. A test program's tests run a few to a process: each
# ctest entry is one shard of the program (GoogleTest's own sharding), so
# the suite pays a process and an application start per shard, not per
# test, and ctest -j still spreads the shards over the cores. A failing
# test is named in the shard's output. PARVEN_TEST_EACH=1 in ctest's
# environment registers each test on its own, by its name, as
# gtest_discover_tests does: `PARVEN_TEST_EACH=1 ctest -R 'Suite\.Test'`.
# A program whose tests cannot share a process registers its tests one by
# one always (EACH).
set(PARVEN_TEST_SHARD_SIZE 30 CACHE STRING
  "About how many tests of one program run in one process under ctest")

function(parven_add_tests target)
  cmake_parse_arguments(PT "EACH" "" "" ${ARGN})
  get_property(_kept DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  # gtest_discover_tests hands ctest its file of single tests; the file
  # below decides at ctest's start whether to read it or make shards.
  get_property(_all DIRECTORY PROPERTY TEST_INCLUDE_FILES)
  list(POP_BACK _all _each_file)
  set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${_kept})
  set(_each FALSE)
  if(PT_EACH)
    set(_each TRUE)
  endif()
  set(_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_shards.cmake)
  file(GENERATE OUTPUT ${_file} CONTENT
"include([==[${PROJECT_SOURCE_DIR}/cmake/ParvenTestShards.cmake]==])
parven_register_tests(
  [==[${target}]==]
  [==[$<TARGET_FILE:${target}>]==]
  [==[${CMAKE_CURRENT_BINARY_DIR}]==]
  [==[${_each_file}]==]
  ${_each}
  ${PARVEN_TEST_SHARD_SIZE})
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_file})
endfunction()
