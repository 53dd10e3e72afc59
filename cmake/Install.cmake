# Installs the shared library, the public headers, a CMake package
# (find_package(vorlanix)) and a pkg-config file (pkg-config vorlanix).
include(CMakePackageConfigHelpers)

install(TARGETS vorlanix EXPORT vorlanixTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/vorlanix"
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(VORX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vorlanix)
install(EXPORT vorlanixTargets NAMESPACE vorlanix:: DESTINATION ${VORX_CMAKE_DIR})
configure_package_config_file("${PROJECT_SOURCE_DIR}/cmake/vorlanixConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/vorlanixConfig.cmake" INSTALL_DESTINATION ${VORX_CMAKE_DIR})
write_basic_package_version_file("${PROJECT_BINARY_DIR}/vorlanixConfigVersion.cmake"
  COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/vorlanixConfig.cmake"
              "${PROJECT_BINARY_DIR}/vorlanixConfigVersion.cmake"
        DESTINATION ${VORX_CMAKE_DIR})

# Paths relative to the .pc file, so the installed tree can be moved.
file(RELATIVE_PATH VORX_PC_TO_INCLUDE
     "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/${CMAKE_INSTALL_INCLUDEDIR}")
configure_file("${PROJECT_SOURCE_DIR}/cmake/vorlanix.pc.in"
               "${PROJECT_BINARY_DIR}/vorlanix.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/vorlanix.pc"
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
