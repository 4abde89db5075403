# fs_library(name DIR dir LIBS ...): a static library of every .cpp/.h in one folder.
function(fs_library name)
    cmake_parse_arguments(ARG "" "DIR" "LIBS;RESOURCES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
    add_library(${name} STATIC ${sources} ${ARG_RESOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fs_flags ${ARG_LIBS})
endfunction()
