# galvex links harlic and the platform layer; OpenGL and GLU are loaded by
# name at run time, so only the test object (freeglut) binds GL at link time.
target_link_libraries(galvex PUBLIC harlic quenda vector winbase)
target_link_libraries(galvex PUBLIC wingdi)
