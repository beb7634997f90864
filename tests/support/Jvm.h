#pragma once
// A real JVM for tests of the library's Java calls and JNI entry points.
//
// One JVM per test process, started on first use through JNI_CreateJavaVM
// of the JDK's libjvm (a test program gets it with zuze_use_jvm(target) in
// its extra.cmake). It is registered with engine::JniHelper, and the Java
// stand-ins of the app's classes (tests/java) are loaded in their own class
// loader, as on a phone:
//   com/orvane/zandri/ZandriActivity  the running activity (an instance is
//                                     registered as JniHelper's activity)
//   com/selkor/utils/AppUtils         the static utility class
//   com/orvane/zandri/NativeCall      the native methods of the library
// Each stand-in method records its call (name and arguments as text) and
// answers what the test scripted for its name.
//
//   class MyTest : public engine::test::JvmTest {};
//   TEST_F(MyTest, X) {
//       Jvm::answer("isNetworkAvailable", "true");
//       ... call the bridge ...
//       EXPECT_EQ(Jvm::calls("showToastMessage").at(0).args, Args({"Hello"}));
//   }
//
// Jvm::useSide(Side::Bare) swaps in classes of the same names without any
// method, Side::Absent a loader where the classes do not exist at all.

#include <jni.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace test {

class Jvm {
public:
    // Text the recorder reports for a null Java argument.
    static const std::string kNull;

    struct Call {
        std::string method;
        std::vector<std::string> args;
    };

    enum class Side {
        Full,    // the stand-ins with every method
        Bare,    // same class names, no methods
        Absent,  // no app classes at all
    };

    // Starts the JVM once; false (with the reason in startError()) when it
    // cannot start. Safe to call again.
    static bool start();
    static const std::string& startError();
    // The calling thread's environment (starts the JVM if needed).
    static JNIEnv* env();

    // Puts the rig back to its state for a new test: the full stand-ins, a
    // fresh activity, no recorded call, nothing scripted.
    static void resetForTest();
    static void useSide(Side side);
    static Side side();

    // The activity object registered with JniHelper (a global reference).
    static jobject activity();

    // --- script and log ---------------------------------------------------
    // The stand-in method `method` answers `value` (parsed for int, long and
    // boolean results: "true"/"1" is true; kNull answers a null string).
    // Overloads of unlockAchievement record as "unlockAchievement/1" and
    // "unlockAchievement/2". The activity's fetchJsonData answers by calling
    // NativeCall.getJsonData with the texts scripted under
    // "fetchJsonData.stats" and "fetchJsonData.played" when the first is set.
    static void answer(const std::string& method, const std::string& value);
    // The method throws a Java exception after recording its call.
    static void fail(const std::string& method);
    static std::vector<Call> calls();
    static std::vector<Call> calls(const std::string& method);
    static int callCount(const std::string& method);
    static void clearCalls();

    // Java objects the stand-ins received or returned (strings) that are
    // still reachable after a full garbage collection: a native side that
    // keeps a local reference keeps them alive.
    static int watchedAlive();
    static int watchedCount();

    // --- the shared library ------------------------------------------------
    // Loads the library at `path` with System.load from the app stand-ins'
    // loader (so their native methods bind to it). False with the Java
    // exception's text in `error` when it fails.
    static bool loadLibrary(const std::string& path, std::string* error);

    // A local reference to a class of the full stand-ins' loader, or null.
    static jclass appClass(const char* className);
    // Runs a static void method of the app stand-ins' class `className` (the
    // native driver, which calls the library's entry points as the app
    // does); the text of the Java exception it raised, "" when none. A
    // missing class or method is a problem too.
    template <typename... A>
    static std::string callStatic(const char* className, const char* method, const char* signature, A... args) {
        JNIEnv* e = env();
        jclass cls = e ? appClass(className) : nullptr;
        if (!cls) return std::string("no class ") + className;
        jmethodID id = e->GetStaticMethodID(cls, method, signature);
        std::string problem;
        if (!id) {
            problem = std::string("no method ") + method + " " + signature + ": " + takeException(e);
        } else {
            e->CallStaticVoidMethod(cls, id, args...);
            problem = takeException(e);
        }
        e->DeleteLocalRef(cls);
        return problem;
    }
    // Text of the pending exception (and clears it); empty when none.
    static std::string takeException(JNIEnv* env);
};

// Fixture on top of another fixture (an engine fixture, for instance): a
// started JVM and a fresh rig for every test. A build under AddressSanitizer
// whose JVM cannot start skips the test; a normal build fails it.
template <typename Base>
class JvmTestOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
        requireJvm();
    }
    void TearDown() override {
        Jvm::useSide(Jvm::Side::Full);
        Base::TearDown();
    }

private:
    void requireJvm() {
        if (!Jvm::start()) {
#if defined(__SANITIZE_ADDRESS__)
            GTEST_SKIP() << "no JVM under AddressSanitizer: " << Jvm::startError();
#else
            FAIL() << "the JVM did not start: " << Jvm::startError();
#endif
        }
        Jvm::resetForTest();
    }
};

// The same on a plain test.
class JvmTest : public JvmTestOn<::testing::Test> {};

}  // namespace test
}  // namespace engine
