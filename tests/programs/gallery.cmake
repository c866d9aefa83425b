# Builds and draws every exhibit, template and scene, and fails on any content fault and on a
# dialog that no picture shows open.
add_test(NAME gallery_draws_everything
    COMMAND gallery --out ${CMAKE_BINARY_DIR}/gallery_pictures --size 640x360)
set_tests_properties(gallery_draws_everything PROPERTIES LABELS slow TIMEOUT 1200)
