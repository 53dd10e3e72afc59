# Locates the Debian packages the library builds on. None of CaDiCaL, SymFPU
# or the JDK ships a CMake or pkg-config file, so they are found by path.
find_package(PkgConfig REQUIRED)
pkg_check_modules(GMP REQUIRED IMPORTED_TARGET gmp)

find_path(CADICAL_INCLUDE_DIR cadical.hpp)
find_library(CADICAL_LIBRARY NAMES libcadical.a cadical)
if(NOT CADICAL_INCLUDE_DIR OR NOT CADICAL_LIBRARY)
  message(FATAL_ERROR "CaDiCaL not found (cadical.hpp, libcadical.a): install libcadical-dev")
endif()

find_path(SYMFPU_INCLUDE_DIR symfpu/core/unpackedFloat.h)
if(NOT SYMFPU_INCLUDE_DIR)
  message(FATAL_ERROR "SymFPU not found (symfpu/core/unpackedFloat.h): install libsymfpu-dev")
endif()

# Only jni.h: the Java binding neither links libjvm nor needs AWT. Without a
# JDK the library is built without the binding and the Java tests skip.
find_package(JNI OPTIONAL_COMPONENTS JVM)
if(JAVA_INCLUDE_PATH AND JAVA_INCLUDE_PATH2)
  set(VORX_JAVA_BINDING ON)
  set(JNI_INCLUDE_DIRS ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
else()
  set(VORX_JAVA_BINDING OFF)
  set(JNI_INCLUDE_DIRS "")
  message(WARNING "jni.h not found (install default-jdk-headless): "
                  "the library is built without the Java binding")
endif()

find_package(GTest)
find_package(benchmark QUIET)
