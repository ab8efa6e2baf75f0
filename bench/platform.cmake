find_package(OpenGL REQUIRED COMPONENTS OpenGL)
add_executable(platform_bench ${CMAKE_CURRENT_SOURCE_DIR}/platform_bench.cpp)
target_link_libraries(platform_bench PRIVATE winwgl wingdi winwindow winbase benchmark::benchmark Qt6::Widgets
  OpenGL::OpenGL)
