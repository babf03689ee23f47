# The level checker over a sample of the shipped levels, one test per level, in the normal test
# run. All 200 levels are the `levels-all` target (tools/levelcheck/CMakeLists.txt).
set(QZ_LEVELCHECK_SAMPLE 1 5 10 21 31 44 51 75 100 130 170 200)
foreach(level ${QZ_LEVELCHECK_SAMPLE})
  add_test(NAME levelcheck.level${level}
           COMMAND quellzor-levelcheck --game $<TARGET_FILE:quellzor> --levels ${level})
  # Each test runs a trial game per candidate direction at once.
  set_tests_properties(levelcheck.level${level} PROPERTIES PROCESSORS 8 TIMEOUT 1800 LABELS levelcheck)
endforeach()
