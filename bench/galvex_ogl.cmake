add_executable(galvex_ogl_bench ${CMAKE_CURRENT_SOURCE_DIR}/galvex_ogl_bench.cpp)
target_link_libraries(galvex_ogl_bench PRIVATE galvex benchmark::benchmark)
