# What keeps a cold build short. Most of every compile is parsing Qt and the
# standard library, most of every link is copying debug information, and the
# tests are half of the code.

# lld links the large debug information of our programs several times faster
# than the default linker; the code it lays out is the same.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ORVA_HAS_LLD)
if(ORVA_HAS_LLD)
  add_link_options(-fuse-ld=lld)
  # The compiler gives every object the names of its debug information for a
  # debugger's index (split debug information always does); lld builds that
  # index once and leaves the names out, so that each of our eighty programs
  # weighs a third of its size and a build fits a small disk.
  add_link_options(-Wl,--gdb-index)
endif()

# Debug information goes to a .dwo file beside each object, where the debugger
# finds it: the assembler writes less and no link copies it, while the program
# keeps full debug information (-g). Without -g the flag does nothing.
add_compile_options(-gsplit-dwarf)

# The headers read precompiled. GCC takes a precompiled header only where the
# macros it saw are defined alike, so one target makes it and only targets that
# link that target (and so inherit its Qt macros) reuse it: basic's for the
# code below the widgets, platform's for the rest of the program and the
# benchmarks, test_support's for the tests. A header that is not used by
# most of its targets costs more than it saves. CMake passes -Winvalid-pch: a
# warning that a precompiled header is "not used" means a target reuses one whose
# macros or flags differ from its own; give it another donor.
set(ORVA_CORE_HEADERS
    <QByteArray> <QDate> <QFile> <QHash> <QList> <QRect> <QSize> <QString> <QStringList>
    <QStringView> <algorithm> <array> <chrono> <cmath> <functional> <map> <memory>
    <optional> <span> <vector>)
set(ORVA_WIDGET_HEADERS ${ORVA_CORE_HEADERS}
    <QAbstractScrollArea> <QCheckBox> <QColor> <QComboBox> <QFont> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QListView> <QMouseEvent>
    <QPixmap> <QPointer> <QPushButton> <QRadioButton> <QStandardItemModel> <QVBoxLayout>
    <QWidget>)
# <QTest> stays out: it tests QT_NETWORK_LIB, which the test programs define and
# test_support does not. The printers of texts are not only faster there:
# every file of the tests must see them (QStringPrinting.h).
set(ORVA_TEST_HEADERS ${ORVA_WIDGET_HEADERS}
    <QApplication> <QTemporaryDir> <gmock/gmock.h> <gtest/gtest.h>
    ${PROJECT_SOURCE_DIR}/tests/support/QStringPrinting.h)

# Gives the target the headers precompiled: its own (a list above) or, with
# REUSE_FROM, the donor's.
function(orva_precompile target)
  cmake_parse_arguments(ARG "" "REUSE_FROM" "HEADERS" ${ARGN})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  endif()
endfunction()

# Code beside the program (tests, benchmarks, the screen gallery) carries line
# numbers only, enough for a backtrace; the modules it links keep the program's
# full debug information and optimisation. The tests' own code (TEST) is not
# optimised either: it compiles twice as fast and what it tests is the modules.
# None of it declares a Q_OBJECT class, so it skips moc (turn AUTOMOC back on
# for a target that comes to need it).
function(orva_auxiliary_code target)
  cmake_parse_arguments(ARG "TEST" "" "" ${ARGN})
  if(ARG_TEST)
    target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo>:-O0;-g1>")
  else()
    target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo>:-g1>")
  endif()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# The files of a module or a test program compile in unity batches: one
# generated source includes several in turn, so that their headers and
# templates are read and instantiated once. A developer who edits one file
# and wants only it rebuilt, or who checks that every file compiles on its
# own (a batch hides an include that a file lacks but the file before it
# has), configures with -DORVA_UNITY_BUILD=OFF.
option(ORVA_UNITY_BUILD "Compile the modules and the tests in unity batches" ON)
function(orva_unity target batch_size)
  if(ORVA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch_size})
  endif()
endfunction()
