target_link_libraries(robotcore PUBLIC harlic quenda vector winbase winwindow)
