// The exported names of the natives: the header javac makes from the Java
// class declares each one, so every definition is checked against it.
#pragma once

#include "api/java/org_kovaline_ostrel_solvers_vorlanix_api_VorlanixNativeJNI.h"

/** The symbol of a native, from its JNI-escaped method name. */
#define VORX_JNI(name) \
  Java_org_kovaline_ostrel_solvers_vorlanix_api_VorlanixNativeJNI_##name
