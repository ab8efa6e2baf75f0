target_link_libraries(robotcore PUBLIC harlic quenda vector winbase winwindow)
target_link_libraries(robotcore PUBLIC galvex maskel)
target_link_libraries(robotcore PUBLIC tiploc)
target_link_libraries(robotcore PUBLIC owl)
