# Every Windows test runs twice under Wine: in the build's default prefix, and in a prefix of
# its own that reports Windows 10, where the desktop composes windows as on every Windows 10
# and 11 machine (layered windows, glows and fades take their composed paths there). Each run
# has an X screen of its own, so the two prefixes' tests can run side by side (ctest -j2); the
# tests of one prefix take turns.
set(QUORVANE_COMPOSED_PREFIX ${CMAKE_BINARY_DIR}/wineprefix-composed)

# quorvane_add_wine_test(NAME TARGET TIMEOUT): tests NAME and NAME_composed running TARGET.
function(quorvane_add_wine_test name target timeout)
  set(run ${CMAKE_SOURCE_DIR}/scripts/wine-test.sh $<TARGET_FILE:${target}>)
  add_test(NAME ${name} COMMAND ${run})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} RESOURCE_LOCK wineprefix
    ENVIRONMENT "QUORVANE_FIRST_DISPLAY=100")
  add_test(NAME ${name}_composed COMMAND ${run})
  set_tests_properties(${name}_composed PROPERTIES TIMEOUT ${timeout} LABELS composed RESOURCE_LOCK wineprefix-composed
    ENVIRONMENT "WINEPREFIX=${QUORVANE_COMPOSED_PREFIX};QUORVANE_WINE_WINDOWS=win10;QUORVANE_FIRST_DISPLAY=110")
endfunction()
