# The kinds of target this project has.

set(VISTALOOM_COMMON_HEADERS
    <algorithm> <array> <cmath> <deque> <functional> <map> <memory> <optional> <span> <variant> <vector>
    <QDateTime> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QRectF> <QString> <QStringList> <QUrl>)

# A target that only owns a precompiled header, for others to reuse.
function(vistaloom_precompiled name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;USES")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE sanitizers Qt6::Core ${ARG_USES})
    target_precompile_headers(${name} PRIVATE ${VISTALOOM_COMMON_HEADERS} ${ARG_HEADERS})
endfunction()

vistaloom_precompiled(common_headers)
vistaloom_precompiled(test_headers HEADERS <gtest/gtest.h> <gmock/gmock.h> <support/printers.h>
                      USES GTest::gmock)
target_include_directories(test_headers PRIVATE ${PROJECT_SOURCE_DIR}/tests)

# A static library. What it USES is passed on to its users; what it HIDES is not.
function(vistaloom_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES;HIDES")
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC sanitizers Qt6::Core ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

# A program that runs on the baked resources.
function(vistaloom_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    add_dependencies(${name} resources)
endfunction()

# The test executable `test_<name>` of one folder.
include(GoogleTest)
function(vistaloom_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
    add_executable(test_${name} ${ARG_SOURCES})
    target_link_libraries(test_${name} PRIVATE test_support ${ARG_USES})
    target_precompile_headers(test_${name} REUSE_FROM test_headers)
    add_dependencies(test_${name} resources)
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         NO_PRETTY_VALUES)
endfunction()
