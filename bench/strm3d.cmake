add_executable(strm3d_bench ${CMAKE_CURRENT_SOURCE_DIR}/strm3d_bench.cpp)
target_link_libraries(strm3d_bench PRIVATE galvex benchmark::benchmark)
