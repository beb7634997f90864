/*
 * Runs one Java VM inside the test process and drives a Java recorder in it from C++. Start-up
 * creates or adopts the VM, hands it to JniHelper, resolves the rig classes and their method ids,
 * and builds one class loader per set of app classes; the outcome is kept in a single process-wide
 * state that the other methods share. Scripting and log methods first go through env(), which
 * starts the VM on demand, then call static methods of the recorder class. Switching sides
 * replaces the activity and the class loader that JniHelper uses, so code under test sees other
 * classes under the same names.
 */
#include "tests/support/Jvm.h"

#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/JniHelper.h"

#ifndef ZUZE_TEST_BUILD_DIR
#error "ZUZE_TEST_BUILD_DIR must name the build directory"
#endif

#if defined(__SANITIZE_ADDRESS__)
// The JVM turns SIGSEGV into null-pointer exceptions and safepoints, so the
// sanitizer must leave that signal to it. Its own allocations live until the
// process ends and are no leaks of ours.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1";
}
// The renderer's own list (fontconfig, the session bus) is weak; a program
// that draws as well as starting a JVM gets both from here.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\nleak:libzip.so\n"
           "leak:libnio.so\nleak:libnet.so\nleak:libverify.so\n"
           "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
#endif

namespace engine {
namespace test {

// The length is given because a plain C string constructor would stop at the first zero byte and
// yield an empty string. The six characters are zero, n, u, l, l, zero, so a Java string holding
// the four letters "null" never compares equal to this marker.
const std::string Jvm::kNull = std::string("\0null\0", 6);

namespace {

// Written by start-up and by useSide(), read by nearly every method here. The fields keep their
// null defaults until createVm() reaches them, and useSide() relies on that to see that there is
// no loader yet.
struct RigState {
    std::once_flag once;
    bool started = false;
    // Shared by start-up and later calls: each exception that check() catches overwrites it, so it
    // holds the latest failure and not necessarily the one from start-up.
    std::string error;
    JavaVM* vm = nullptr;

    // Local references end with the thread or native frame that made them, while these are used
    // from later tests and possibly other threads.
    jclass recorder = nullptr;  // global references from here on
    jclass loaders = nullptr;
    jobject appLoader = nullptr;
    jobject bareLoader = nullptr;
    jobject systemLoader = nullptr;
    jobject activity = nullptr;
    Jvm::Side side = Jvm::Side::Full;

    // Method ids are no references and need no release. They stay valid as long as their class is
    // loaded, which the global references to recorder and loaders guarantee.
    jmethodID recReset = nullptr;
    jmethodID recClearCalls = nullptr;
    jmethodID recAnswer = nullptr;
    jmethodID recFail = nullptr;
    jmethodID recCount = nullptr;
    jmethodID recMethod = nullptr;
    jmethodID recArgCount = nullptr;
    jmethodID recArg = nullptr;
    jmethodID recWatchedAlive = nullptr;
    jmethodID recWatchedCount = nullptr;
    jmethodID ldForDirectory = nullptr;
    jmethodID ldNewInstance = nullptr;
    jmethodID ldLoad = nullptr;
    jmethodID ldSystem = nullptr;
};

RigState& rig() {
    // Allocated and never deleted, so no destructor runs at process exit while Java threads or
    // late callers might still use it.
    static RigState* state = new RigState();  // lives as long as the VM
    return *state;
}

std::string classDir(const char* name) {
    return std::string(ZUZE_TEST_BUILD_DIR) + "/java/" + name;
}

jstring jtext(JNIEnv* env, const std::string& s) {
    return JniHelper::newStringUTF(env, s);
}

// Calls Java's toString(), which JNI forbids while an exception is pending, so callers clear
// theirs first. An exception whose own toString() throws is cleared as well and gives a fixed
// text.
std::string describe(JNIEnv* env, jthrowable t) {
    if (!t) return std::string();
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(t, toString));
    std::string out;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        out = "(exception without text)";
    } else {
        out = JniHelper::jstring2string(env, text);
    }
    if (text) env->DeleteLocalRef(text);
    env->DeleteLocalRef(objectClass);
    return out;
}

// Returns true when no exception is pending. Otherwise it clears the exception, so that further
// JNI calls are allowed, and stores a text such as "reset: java.lang.IllegalStateException: ..."
// in the shared error.
bool check(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return true;
    // The throwable has to be fetched before the clear, which would drop the only handle on it.
    jthrowable t = env->ExceptionOccurred();
    env->ExceptionClear();
    rig().error = std::string(what) + ": " + describe(env, t);
    env->DeleteLocalRef(t);
    return false;
}

jclass globalClass(JNIEnv* env, const char* name) {
    // Called from a plain native thread, FindClass searches the system class loader, so this finds
    // the rig classes on the class path but not the app classes, which live in loaders of their
    // own.
    jclass local = env->FindClass(name);
    if (!local) return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

// Needs the loaders class and its forDirectory id, so it can run only after the method lookups in
// createVm(). For "app" the directory is the build directory plus "/java/app". The result is a
// global reference, or null on failure.
jobject makeLoader(JNIEnv* env, const char* dir) {
    jstring path = jtext(env, classDir(dir));
    jobject local = env->CallStaticObjectMethod(rig().loaders, rig().ldForDirectory, path);
    bool ok = check(env, "class loader");
    env->DeleteLocalRef(path);
    if (!ok || !local) return nullptr;
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    return global;
}

bool createVm() {
    RigState& s = rig();

    JavaVM* existing = nullptr;
    jsize count = 0;
    // A process can hold only one HotSpot VM, so one that already exists is adopted. The options
    // below then have no effect on it.
    if (JNI_GetCreatedJavaVMs(&existing, 1, &count) == JNI_OK && count > 0) {
        s.vm = existing;
    } else {
        std::vector<std::string> options = {
            "-Djava.class.path=" + classDir("rig"),
            "-Xrs",                 // leave SIGINT, SIGTERM, SIGQUIT to the test runner
            "-XX:+UseSerialGC",     // one collector thread, exact collections
            "-Xmx256m",
            "-XX:-UsePerfData",     // no hsperfdata files
            "-XX:TieredStopAtLevel=1",
            "-Xcheck:jni",          // misuse of JNI is fatal, as it should fail a test
        };
        if (const char* extra = std::getenv("ZUZE_JVM_OPTIONS")) {
            std::istringstream in(extra);
            // Splits at white space, so "-Xmx512m -verbose:gc" adds two options and a single
            // option cannot contain a blank. They come after the defaults, so for a repeated
            // setting such as -Xmx the later value wins.
            for (std::string o; in >> o;) options.push_back(o);
        }
        // The entries point into the strings of options, so this array is built after the last
        // push_back; growing the vector afterwards could move the strings and leave the pointers
        // dangling.
        std::vector<JavaVMOption> jopts(options.size());
        for (std::size_t i = 0; i < options.size(); ++i) {
            jopts[i].optionString = const_cast<char*>(options[i].c_str());
            jopts[i].extraInfo = nullptr;
        }
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(jopts.size());
        args.options = jopts.data();
        // An unknown option makes creation fail, so a typing error in the environment variable
        // shows up as a start failure and is not silently dropped.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        jint rc = JNI_CreateJavaVM(&s.vm, reinterpret_cast<void**>(&env), &args);
        if (rc != JNI_OK) {
            s.error = "JNI_CreateJavaVM failed with " + std::to_string(rc);
            s.vm = nullptr;
            return false;
        }
    }
    // Must precede getEnv(), and is done for an adopted VM too.
    JniHelper::setJavaVM(s.vm);
    JNIEnv* env = JniHelper::getEnv();
    if (!env) {
        s.error = "no JNIEnv for the test thread";
        return false;
    }

    s.recorder = globalClass(env, "zuze/rig/Recorder");
    s.loaders = globalClass(env, "zuze/rig/Loaders");
    if (!check(env, "rig classes") || !s.recorder || !s.loaders) {
        // Keeps the exception text if check() stored one; this covers a null class that came
        // without an exception.
        if (s.error.empty()) s.error = "rig classes missing in " + classDir("rig");
        return false;
    }
    s.recReset = env->GetStaticMethodID(s.recorder, "reset", "()V");
    s.recClearCalls = env->GetStaticMethodID(s.recorder, "clearCalls", "()V");
    s.recAnswer =
        env->GetStaticMethodID(s.recorder, "answer", "(Ljava/lang/String;Ljava/lang/String;)V");
    s.recFail = env->GetStaticMethodID(s.recorder, "fail", "(Ljava/lang/String;)V");
    s.recCount = env->GetStaticMethodID(s.recorder, "count", "()I");
    s.recMethod = env->GetStaticMethodID(s.recorder, "method", "(I)Ljava/lang/String;");
    s.recArgCount = env->GetStaticMethodID(s.recorder, "argCount", "(I)I");
    s.recArg = env->GetStaticMethodID(s.recorder, "arg", "(II)Ljava/lang/String;");
    s.recWatchedAlive = env->GetStaticMethodID(s.recorder, "watchedAlive", "()I");
    s.recWatchedCount = env->GetStaticMethodID(s.recorder, "watchedCount", "()I");
    s.ldForDirectory = env->GetStaticMethodID(s.loaders, "forDirectory",
                                              "(Ljava/lang/String;)Ljava/lang/ClassLoader;");
    s.ldNewInstance = env->GetStaticMethodID(
        s.loaders, "newInstance", "(Ljava/lang/ClassLoader;Ljava/lang/String;)Ljava/lang/Object;");
    s.ldLoad = env->GetStaticMethodID(s.loaders, "load",
                                      "(Ljava/lang/ClassLoader;Ljava/lang/String;)Ljava/lang/Class;");
    s.ldSystem = env->GetStaticMethodID(s.loaders, "system", "()Ljava/lang/ClassLoader;");
    if (!check(env, "rig methods")) return false;

    s.appLoader = makeLoader(env, "app");
    s.bareLoader = makeLoader(env, "bare");
    jobject system = env->CallStaticObjectMethod(s.loaders, s.ldSystem);
    if (!check(env, "system loader") || !s.appLoader || !s.bareLoader || !system) return false;
    s.systemLoader = env->NewGlobalRef(system);
    env->DeleteLocalRef(system);
    return true;
}

// Both loaders define a class of this name, so the loader passed in decides which variant is
// created. Returns a local reference the caller must delete, or null if construction threw.
jobject newActivity(JNIEnv* env, jobject loader) {
    jstring name = jtext(env, "com.orvane.zandri.ZandriActivity");
    jobject obj = env->CallStaticObjectMethod(rig().loaders, rig().ldNewInstance, loader, name);
    bool ok = check(env, "activity");
    env->DeleteLocalRef(name);
    return ok ? obj : nullptr;
}

// The JVM outlives the test that started it, and a later test in the same
// program reaches it through JniHelper whether or not its fixture asks for
// one (DeviceInfoInterface, for instance, reads the stand-ins directly).
// Every test starts on a clean rig, so no answer scripted by an earlier
// test (a force update left due) decides a later one.
class ResetRigPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        // Without this guard resetForTest() would start a VM, through env(), for tests that never
        // asked for one.
        if (rig().started) Jvm::resetForTest();
    }
};

}  // namespace

bool Jvm::start() {
    RigState& s = rig();
    // The first outcome is final: after a failure later calls return false again without another
    // attempt. Concurrent first callers wait here until the VM is ready.
    std::call_once(s.once, [&s] {
        s.started = createVm();
        if (s.started) {
            // Has to follow the assignment of started and come before any test code, so that
            // JniHelper has an activity and a class loader from the beginning. The listener added
            // next is owned by GoogleTest.
            useSide(Side::Full);
            ::testing::UnitTest::GetInstance()->listeners().Append(new ResetRigPerTest);
        }
    });
    return s.started;
}

const std::string& Jvm::startError() {
    return rig().error;
}

JNIEnv* Jvm::env() {
    if (!start()) return nullptr;
    return JniHelper::getEnv();
}

void Jvm::useSide(Side side) {
    RigState& s = rig();
    if (!s.started && side != Side::Full) return;
    // Takes the environment from JniHelper and not from env(): this method also runs inside the
    // call_once of start(), and env() would enter that same call_once again and deadlock.
    JNIEnv* e = JniHelper::getEnv();
    if (!e || !s.appLoader) return;

    if (s.activity) {
        e->DeleteGlobalRef(s.activity);
        s.activity = nullptr;
    }
    // Stays null for Side::Absent, which leads to a null activity in JniHelper and to the
    // recorder's class loader below.
    jobject local = nullptr;
    if (side == Side::Full) local = newActivity(e, s.appLoader);
    if (side == Side::Bare) local = newActivity(e, s.bareLoader);
    if (local) {
        s.activity = e->NewGlobalRef(local);
        e->DeleteLocalRef(local);
    }
    JniHelper::setActivity(s.activity);
    if (s.activity) {
        JniHelper::setClassLoaderFrom(s.activity);
    } else {
        JniHelper::setClassLoaderFrom(s.recorder);  // the system loader: no app classes
    }
    s.side = side;
}

Jvm::Side Jvm::side() {
    return rig().side;
}

jobject Jvm::activity() {
    return rig().activity;
}

void Jvm::resetForTest() {
    JNIEnv* e = env();
    if (!e) return;
    e->CallStaticVoidMethod(rig().recorder, rig().recReset);
    check(e, "reset");
    // Builds a new activity even if the full side is already in use, so nothing stored in the old
    // object carries over to the next test.
    useSide(Side::Full);
}

void Jvm::answer(const std::string& method, const std::string& value) {
    JNIEnv* e = env();
    if (!e) return;
    jstring m = jtext(e, method);
    // The marker becomes a real Java null; an empty value is still passed as an empty string.
    jstring v = value == kNull ? nullptr : jtext(e, value);
    e->CallStaticVoidMethod(rig().recorder, rig().recAnswer, m, v);
    check(e, "answer");
    e->DeleteLocalRef(m);
    if (v) e->DeleteLocalRef(v);
}

void Jvm::fail(const std::string& method) {
    JNIEnv* e = env();
    if (!e) return;
    jstring m = jtext(e, method);
    e->CallStaticVoidMethod(rig().recorder, rig().recFail, m);
    check(e, "fail");
    e->DeleteLocalRef(m);
}

// Copies the log entry by entry through index calls. If one of them throws, the result holds the
// entries completed so far: with three calls and an exception while reading the second, only the
// first is returned.
std::vector<Jvm::Call> Jvm::calls() {
    std::vector<Call> out;
    JNIEnv* e = env();
    if (!e) return out;
    RigState& s = rig();
    jint n = e->CallStaticIntMethod(s.recorder, s.recCount);
    if (!check(e, "calls")) return out;
    for (jint i = 0; i < n; ++i) {
        Call call;
        auto m = static_cast<jstring>(e->CallStaticObjectMethod(s.recorder, s.recMethod, i));
        if (!check(e, "calls")) return out;
        call.method = JniHelper::jstring2string(e, m);
        // Deleted inside the loop, because on a native thread without a Java caller local
        // references pile up until the thread detaches.
        if (m) e->DeleteLocalRef(m);
        jint argc = e->CallStaticIntMethod(s.recorder, s.recArgCount, i);
        if (!check(e, "calls")) return out;
        for (jint k = 0; k < argc; ++k) {
            auto a = static_cast<jstring>(e->CallStaticObjectMethod(s.recorder, s.recArg, i, k));
            if (!check(e, "calls")) return out;
            call.args.push_back(a ? JniHelper::jstring2string(e, a) : kNull);
            if (a) e->DeleteLocalRef(a);
        }
        out.push_back(std::move(call));
    }
    return out;
}

std::vector<Jvm::Call> Jvm::calls(const std::string& method) {
    std::vector<Call> out;
    for (Call& c : calls()) {
        // Moving is fine here, since calls() returned a temporary copy that lives until the loop
        // ends. The order of the log is kept.
        if (c.method == method) out.push_back(std::move(c));
    }
    return out;
}

int Jvm::callCount(const std::string& method) {
    return static_cast<int>(calls(method).size());
}

void Jvm::clearCalls() {
    JNIEnv* e = env();
    if (!e) return;
    e->CallStaticVoidMethod(rig().recorder, rig().recClearCalls);
    check(e, "clearCalls");
}

int Jvm::watchedAlive() {
    JNIEnv* e = env();
    // Minus one tells "no VM" apart from a true count of zero.
    if (!e) return -1;
    jint n = e->CallStaticIntMethod(rig().recorder, rig().recWatchedAlive);
    check(e, "watchedAlive");
    return n;
}

int Jvm::watchedCount() {
    JNIEnv* e = env();
    if (!e) return -1;
    jint n = e->CallStaticIntMethod(rig().recorder, rig().recWatchedCount);
    check(e, "watchedCount");
    return n;
}

// Accepts both notations, since Java's loaders want dots: "zuze/app/NativeDriver" becomes
// "zuze.app.NativeDriver". The lookup uses the full loader whatever side is active. An exception
// is cleared and reported only as null, leaving startError() untouched, and the caller deletes the
// returned reference.
jclass Jvm::appClass(const char* className) {
    JNIEnv* e = env();
    if (!e) return nullptr;
    std::string dotted(className);
    for (char& c : dotted) {
        if (c == '/') c = '.';
    }
    jstring name = jtext(e, dotted);
    auto cls = static_cast<jclass>(
        e->CallStaticObjectMethod(rig().loaders, rig().ldLoad, rig().appLoader, name));
    bool threw = e->ExceptionCheck();
    if (threw) e->ExceptionClear();
    e->DeleteLocalRef(name);
    if (threw) {
        if (cls) e->DeleteLocalRef(cls);
        return nullptr;
    }
    return cls;
}

bool Jvm::loadLibrary(const std::string& path, std::string* error) {
    JNIEnv* e = env();
    if (!e) {
        if (error) *error = startError();
        return false;
    }
    jclass driver = appClass("zuze/app/NativeDriver");
    if (!driver) {
        if (error) *error = "zuze.app.NativeDriver is missing";
        return false;
    }
    jmethodID load = e->GetStaticMethodID(driver, "load", "(Ljava/lang/String;)V");
    jstring p = jtext(e, path);
    e->CallStaticVoidMethod(driver, load, p);
    // Taken before the references are deleted, so that the exception is cleared first. The error
    // argument may be null and is not written on success.
    std::string problem = takeException(e);
    e->DeleteLocalRef(p);
    e->DeleteLocalRef(driver);
    if (!problem.empty()) {
        if (error) *error = problem;
        return false;
    }
    return true;
}

std::string Jvm::takeException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return std::string();
    jthrowable t = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = describe(env, t);
    env->DeleteLocalRef(t);
    // Callers read an empty result as "no exception", so an exception without any text needs this
    // substitute to be noticed.
    return text.empty() ? std::string("(exception)") : text;
}

}  // namespace test
}  // namespace engine
