# galvex links harlic, quenda, the vector library and the platform layer.
# OpenGL and GLU are loaded by name at run time; only the test object
# (freeglut's teapot) binds GL at link time.
find_package(GLUT REQUIRED)
target_link_libraries(galvex PUBLIC harlic quenda vector winbase winwindow wingdi winwgl PRIVATE GLUT::GLUT)

# The renderer's test object needs an X display: its test runs under xvfb-run.
robot_add_gtest(galvex_teapot_tests LABEL galvex SOURCES ${CMAKE_SOURCE_DIR}/ogl/tests/teapot_xvfb.cpp LIBS galvex
                XVFB)
# The test programs (made after this file) use the WinG emulation.
cmake_language(DEFER CALL target_link_libraries galvex_win3d_tests PRIVATE winwing)
cmake_language(DEFER CALL target_link_libraries galvex_ogl_tests PRIVATE winwing)
