add_executable(walk_envelope ${CMAKE_CURRENT_SOURCE_DIR}/walk_envelope.cpp)
target_link_libraries(walk_envelope PRIVATE robotcore galvex)
