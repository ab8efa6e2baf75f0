# galvex links harlic, quenda, the vector library and the platform layer.
# OpenGL and GLU are loaded by name at run time; only the test object
# (freeglut's teapot) binds GL at link time.
find_package(GLUT REQUIRED)
target_link_libraries(galvex PUBLIC harlic quenda vector winbase winwindow wingdi winwgl PRIVATE GLUT::GLUT)
