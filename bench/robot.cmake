add_executable(robot_bench ${CMAKE_CURRENT_SOURCE_DIR}/robot_bench.cpp)
target_link_libraries(robot_bench PRIVATE robotcore galvex benchmark::benchmark)
