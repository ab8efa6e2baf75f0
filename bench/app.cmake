# The program's start-up (through a probe built like the program) and the
# opening of the main view.
if(TARGET robotapp)
  add_executable(startup_probe ${CMAKE_CURRENT_SOURCE_DIR}/startup_probe.cpp)
  target_link_libraries(startup_probe PRIVATE robotapp owlmain)
  add_executable(app_bench ${CMAKE_CURRENT_SOURCE_DIR}/app_bench.cpp)
  target_link_libraries(app_bench PRIVATE robotapp owlmain benchmark::benchmark)
  add_dependencies(app_bench startup_probe)
endif()
