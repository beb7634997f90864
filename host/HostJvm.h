#pragma once
// The Java side's thread environment for the results the host hands back in
// place of the app's Java code: a JVM of the JDK, started the first time it
// is needed (or the one the process already runs), so that the library's
// JNI entry points get a real JNIEnv and real Java strings, as they do from
// the app on a phone. The VM is not given to the library's JNI helper: the
// library keeps talking to the host's bridge, not to Java classes.

#include <jni.h>

#include <string>

namespace hostjvm {

// The calling thread's environment, attaching the thread if needed; null,
// with the reason in error, when no JVM can be started.
JNIEnv* env(std::string& error);

// Ends the JVM if this program started one (the process is about to end).
void shutDown();

}  // namespace hostjvm
