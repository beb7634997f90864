/*
 * Holds at most one JVM for the process and hands the calling thread its JNIEnv. env adopts a JVM
 * already present or creates one, and later calls reuse the stored pointer and attach the thread
 * where needed. The started flag separates the two cases, so shutDown ends a JVM created here and
 * leaves an adopted one running.
 */
#include "host/HostJvm.h"

#include <vector>

namespace hostjvm {

namespace {
JavaVM* vm = nullptr;
bool started = false;  // by this program, not found running
}  // namespace

// Does nothing without a JVM created here. Both fields are reset, so a second call returns at
// once.
void shutDown() {
    if (!started || vm == nullptr) return;
    vm->DestroyJavaVM();
    vm = nullptr;
    started = false;
}

JNIEnv* env(std::string& error) {
    if (vm == nullptr) {
        jsize count = 0;
        // An adopted JVM leaves started false and falls through to GetEnv below, since the calling
        // thread may not be attached to it yet.
        if (JNI_GetCreatedJavaVMs(&vm, 1, &count) != JNI_OK || count == 0) {
            vm = nullptr;
            std::vector<std::string> options = {
                "-Xrs",  // SIGTERM and SIGINT stay the host's (they close the window)
                "-XX:+UseSerialGC", "-Xmx64m", "-XX:-UsePerfData", "-XX:TieredStopAtLevel=1",
            };
            std::vector<JavaVMOption> jopts(options.size());
            for (std::size_t i = 0; i < options.size(); ++i) {
                // The JVM options point into the strings of options, so that vector must stay
                // alive and unchanged until JNI_CreateJavaVM returns.
                jopts[i].optionString = const_cast<char*>(options[i].c_str());
                jopts[i].extraInfo = nullptr;
            }
            JavaVMInitArgs args{};
            args.version = JNI_VERSION_1_8;
            args.nOptions = static_cast<jint>(jopts.size());
            args.options = jopts.data();
            // With JNI_FALSE, an option the JVM does not recognise makes its creation fail instead
            // of being skipped.
            args.ignoreUnrecognized = JNI_FALSE;
            JNIEnv* created = nullptr;
            const jint rc = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&created), &args);
            if (rc != JNI_OK) {
                // Back to null, so that a later call tries again rather than using a pointer from
                // a failed start.
                vm = nullptr;
                error = "the JVM did not start (JNI_CreateJavaVM answered " + std::to_string(rc) + ")";
                return nullptr;
            }
            started = true;
            // The thread that creates the JVM is attached to it already, so its environment needs
            // no GetEnv.
            return created;
        }
    }
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) return env;
    error = "this thread could not be attached to the JVM";
    return nullptr;
}

}  // namespace hostjvm
