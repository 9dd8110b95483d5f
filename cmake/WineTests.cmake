# Every Windows test runs twice under Wine: in the build's default prefix, and in a prefix of
# its own that reports Windows 10, where the desktop composes windows as on every Windows 10
# and 11 machine (layered windows, glows and fades take their composed paths there).
set(QUORVANE_COMPOSED_PREFIX ${CMAKE_BINARY_DIR}/wineprefix-composed)

# quorvane_add_wine_test(NAME TARGET TIMEOUT): tests NAME and NAME_composed running TARGET.
function(quorvane_add_wine_test name target timeout)
  add_test(NAME ${name} COMMAND ${target})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
  add_test(NAME ${name}_composed COMMAND ${target})
  set_tests_properties(${name}_composed PROPERTIES TIMEOUT ${timeout} LABELS composed
    ENVIRONMENT "WINEPREFIX=${QUORVANE_COMPOSED_PREFIX};QUORVANE_WINE_WINDOWS=win10")
endfunction()
