add_executable(vector_bench ${CMAKE_CURRENT_SOURCE_DIR}/vector_bench.cpp)
target_link_libraries(vector_bench PRIVATE vector benchmark::benchmark benchmark::benchmark_main)
