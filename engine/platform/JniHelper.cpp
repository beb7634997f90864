/*
 * Carries calls from native code to Java methods and brings text back, with each thread using its
 * own JNI environment. The call templates go through prepare, which finds the class and then the
 * method id, and finish, which clears an exception and gives up the class reference; a LocalFrame
 * holds the call's other references until scope exit. The registered VM is an atomic, while the
 * activity, class loader and class cache share one mutex that is not held while a class is being
 * loaded. A VM must be registered first, since without one getEnv gives null and lookups fail.
 */
#include "engine/platform/JniHelper.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/base/Utf8.h"

namespace engine {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};
std::atomic<int> g_attachedThreads{0};

// Shared by every thread: the activity and the app's class loader are
// global references, set rarely (at start-up) and read on every call.
std::mutex g_globalsMutex;
jobject g_activity = nullptr;
jobject g_classLoader = nullptr;
// A method id is not a reference, so nothing releases it. It is set together with g_classLoader
// and is null when no loader is set.
jmethodID g_loadClass = nullptr;
// Classes found so far (global references), so that the hundreds of
// breadcrumb calls do not ask the class loader each time. Emptied whenever
// the loader changes.
std::unordered_map<std::string, jclass> g_classes;
// Goes up with every loader change, so a lookup that ran without the lock can tell whether its
// result is still current.
unsigned g_loaderGeneration = 0;

// The caller holds g_globalsMutex. Local references already given out by findClass stay valid,
// because each is a reference of its own.
void forgetClasses(JNIEnv* env) {
    for (auto& entry : g_classes) env->DeleteGlobalRef(entry.second);
    g_classes.clear();
}

// Detaches a thread that this helper attached, when the thread ends.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ~ThreadAttachment() {
        // vm is set only after getEnv has attached the thread, so threads attached by someone else
        // are left alone here.
        if (vm) {
            vm->DetachCurrentThread();
            g_attachedThreads.fetch_sub(1);
        }
    }
};
thread_local ThreadAttachment t_attachment;

// "a/b/C" -> "a.b.C" for ClassLoader.loadClass.
std::string binaryName(const char* className) {
    std::string name(className);
    for (char& c : name) {
        if (c == '/') c = '.';
    }
    return name;
}

}  // namespace

// ---- VM and environment ----------------------------------------------------

void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
}

JavaVM* JniHelper::getJavaVM() {
    return g_vm.load();
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    // Only threads attached here have a remembered environment; for others the VM is asked on each
    // call, since their owner may detach them in between.
    if (t_attachment.env && t_attachment.vm == vm) return t_attachment.env;

    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (rc == JNI_OK) return env;  // attached by the VM or its owner: not ours to detach
    if (rc != JNI_EDETACHED) return nullptr;

    JavaVMAttachArgs args;
    args.version = JNI_VERSION_1_6;
    args.name = const_cast<char*>("engine-native");
    args.group = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
    t_attachment.vm = vm;
    t_attachment.env = env;
    g_attachedThreads.fetch_add(1);
    return env;
}

int JniHelper::attachedThreadCount() {
    return g_attachedThreads.load();
}

// ---- activity and class loader -----------------------------------------------

void JniHelper::setActivity(jobject activity) {
    JNIEnv* env = getEnv();
    if (!env) return;
    // The caller's reference may be a local one, valid only on its thread and for its native call,
    // so a global one is made before the swap.
    jobject fresh = activity ? env->NewGlobalRef(activity) : nullptr;
    jobject old;
    {
        std::lock_guard<std::mutex> lock(g_globalsMutex);
        old = g_activity;
        g_activity = fresh;
    }
    if (old) env->DeleteGlobalRef(old);
}

jobject JniHelper::getActivity() {
    std::lock_guard<std::mutex> lock(g_globalsMutex);
    // This is the kept global reference itself, not a new local one, so the caller must not delete
    // it.
    return g_activity;
}

// Everything that can fail comes before the swap, so a false return leaves the previous loader and
// its cached classes in use. A null object skips the lookup and stores a null loader.
bool JniHelper::setClassLoaderFrom(jobject object) {
    JNIEnv* env = getEnv();
    if (!env) return false;

    jobject freshLoader = nullptr;
    jmethodID loadClass = nullptr;
    if (object) {
        // An object that is a class gives its own loader; any other object
        // the loader of its class.
        jclass classClass = env->FindClass("java/lang/Class");
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        if (!classClass || !loaderClass) {
            clearException(env);
            if (classClass) env->DeleteLocalRef(classClass);
            if (loaderClass) env->DeleteLocalRef(loaderClass);
            return false;
        }
        // A class passed in gets a new local reference, so that deleting ofObject below never
        // deletes the caller's own.
        jclass ofObject = env->IsInstanceOf(object, classClass)
                              ? static_cast<jclass>(env->NewLocalRef(object))
                              : env->GetObjectClass(object);
        jmethodID getLoader =
            env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
        loadClass =
            env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        jobject loader = (getLoader && loadClass && ofObject)
                             ? env->CallObjectMethod(ofObject, getLoader)
                             : nullptr;
        // The exception is cleared before any further reference is made. A null loader without an
        // exception also counts as failure.
        bool failed = clearException(env) || !loader;
        if (!failed) freshLoader = env->NewGlobalRef(loader);
        if (loader) env->DeleteLocalRef(loader);
        if (ofObject) env->DeleteLocalRef(ofObject);
        env->DeleteLocalRef(classClass);
        env->DeleteLocalRef(loaderClass);
        if (failed || !freshLoader) return false;
    }

    jobject old;
    {
        std::lock_guard<std::mutex> lock(g_globalsMutex);
        old = g_classLoader;
        g_classLoader = freshLoader;
        g_loadClass = loadClass;
        // Done under the same lock as the swap, so no thread can pair the new loader with classes
        // found through the old one.
        forgetClasses(env);
        ++g_loaderGeneration;
    }
    if (old) env->DeleteGlobalRef(old);
    return true;
}

jclass JniHelper::findClass(const char* className) {
    if (!className || !*className) return nullptr;
    JNIEnv* env = getEnv();
    if (!env) return nullptr;

    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    unsigned generation = 0;
    {
        std::lock_guard<std::mutex> lock(g_globalsMutex);
        auto known = g_classes.find(className);
        // The local reference is made under the lock; otherwise a loader change could delete the
        // global one between the find and its use.
        if (known != g_classes.end()) return static_cast<jclass>(env->NewLocalRef(known->second));
        if (g_classLoader) loader = env->NewLocalRef(g_classLoader);
        loadClass = g_loadClass;
        generation = g_loaderGeneration;
    }

    // The lock is free from here on, because loadClass runs Java code that may come back into this
    // helper, and the mutex is not recursive.
    jclass cls = nullptr;
    if (loader) {
        // loadClass wants dots, while FindClass below and the cache keys keep the slashes.
        jstring name = newStringUTF(env, binaryName(className));
        if (name) {
            cls = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
            if (env->ExceptionCheck()) {
                clearException(env);
                if (cls) env->DeleteLocalRef(cls);
                cls = nullptr;
            }
            env->DeleteLocalRef(name);
        }
        env->DeleteLocalRef(loader);
    } else {
        cls = env->FindClass(className);
        if (clearException(env)) {
            if (cls) env->DeleteLocalRef(cls);
            cls = nullptr;
        }
    }
    if (!cls) return nullptr;

    {
        std::lock_guard<std::mutex> lock(g_globalsMutex);
        // Cached only while the loader it came from is still the current one.
        if (generation == g_loaderGeneration && g_classes.find(className) == g_classes.end()) {
            g_classes.emplace(className, static_cast<jclass>(env->NewGlobalRef(cls)));
        }
    }
    return cls;
}

// ---- lookup -----------------------------------------------------------------

namespace {

// The two lookups differ only in the JNIEnv function that finds the id.
using MethodIdLookup = jmethodID (JNIEnv::*)(jclass, const char*, const char*);

bool lookUpMethod(JniMethodInfo& info, const char* className, const char* methodName,
                  const char* signature, MethodIdLookup getId) {
    // Reset first, so that after any failure the caller sees null members and has nothing to
    // delete.
    info = JniMethodInfo{};
    if (!methodName || !signature) return false;
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return false;
    jclass cls = JniHelper::findClass(className);
    if (!cls) return false;
    jmethodID id = (env->*getId)(cls, methodName, signature);
    if (JniHelper::clearException(env) || !id) {
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    // The local reference now belongs to info, and finish or the direct caller deletes it.
    info.classID = cls;
    info.methodID = id;
    return true;
}

}  // namespace

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature) {
    return lookUpMethod(info, className, methodName, signature, &JNIEnv::GetStaticMethodID);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    return lookUpMethod(info, className, methodName, signature, &JNIEnv::GetMethodID);
}

bool JniHelper::prepare(JniMethodInfo& info, bool isStatic, jobject object,
                        const char* className, const char* methodName, const char* signature) {
    if (isStatic) return getStaticMethodInfo(info, className, methodName, signature);
    if (!object) return false;
    if (!getMethodInfo(info, className, methodName, signature)) return false;
    // A method id of one class must not be used on an object of another
    // (two loaders can each hold a class of the same name).
    if (!info.env->IsInstanceOf(object, info.classID)) {
        info.env->DeleteLocalRef(info.classID);
        info = JniMethodInfo{};
        return false;
    }
    return true;
}

bool JniHelper::finish(JniMethodInfo& info) {
    // The exception state is read first and returned last, so invoke does not take a result from a
    // call that threw.
    bool threw = clearException(info.env);
    if (info.classID) info.env->DeleteLocalRef(info.classID);
    info.classID = nullptr;
    return !threw;
}

bool JniHelper::clearException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return false;
#ifndef NDEBUG
    // Any value of the variable turns this on, even an empty one. Describing comes before
    // clearing, while the exception is still there to print.
    if (std::getenv("ZUZE_JNI_DESCRIBE")) env->ExceptionDescribe();
#endif
    env->ExceptionClear();
    return true;
}

// ---- strings ----------------------------------------------------------------

std::u16string JniHelper::utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (char32_t cp : utf8ToCodePoints(text)) {
        // Code points beyond the BMP become a surrogate pair. U+1F600 less 0x10000 is 0xF600; its
        // upper bits 0x3D give 0xD83D and its low ten bits 0x200 give 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string JniHelper::utf16ToUtf8(const char16_t* chars, std::size_t length) {
    std::string out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        char32_t c = chars[i];
        // The test of i + 1 keeps a high surrogate in the last place from reading past the end.
        // For 0xD83D 0xDE00 the sum is 0x10000 + 0xF400 + 0x200 = 0x1F600, and the extra step of i
        // skips the second half.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && chars[i + 1] >= 0xDC00 &&
            chars[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate
        }
        appendUtf8(out, c);
    }
    return out;
}

std::string JniHelper::jstring2string(jstring str) {
    if (!str) return std::string();
    return jstring2string(getEnv(), str);
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring str) {
    if (!str || !env) return std::string();
    // Counted in UTF-16 units, as utf16ToUtf8 expects; the characters need not end with a zero, so
    // the length must travel with them.
    jsize length = env->GetStringLength(str);
    if (length <= 0) return std::string();
    const jchar* chars = env->GetStringChars(str, nullptr);
    if (!chars) {
        clearException(env);
        return std::string();
    }
    static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is UTF-16");
    std::string out =
        utf16ToUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length));
    // The text has been copied into out by now, so the VM's characters can go back.
    env->ReleaseStringChars(str, chars);
    return out;
}

jstring JniHelper::newStringUTF(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    std::u16string units = utf8ToUtf16(text);
    jstring str = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                 static_cast<jsize>(units.size()));
    if (!str) clearException(env);  // out of memory: the caller passes null on
    return str;
}

// ---- call-scoped local references -------------------------------------------

JniHelper::LocalFrame::~LocalFrame() {
    // Runs after invoke has read the result, and also when it leaves early because of an
    // exception.
    for (jobject ref : m_refs) m_env->DeleteLocalRef(ref);
}

jobject JniHelper::LocalFrame::keep(jobject ref) {
    // Null is passed through but not stored, so a null argument or a null returned string needs no
    // check by the caller.
    if (ref) m_refs.push_back(ref);
    return ref;
}

}  // namespace engine
