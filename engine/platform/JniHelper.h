#pragma once
// Access to the Java side through JNI.
//
// On a phone the virtual machine is handed to the library when Java loads it
// (JNI_OnLoad); in tests a JVM started by the test rig is registered here.
// The engine never starts or links a VM of its own.
//
// Every lookup reports a missing class or method as false and clears the
// Java exception the failed lookup leaves pending, so a caller can fall back
// to its default and go on making JNI calls. Every call helper converts its
// text arguments to new Java strings and deletes each local reference it made
// (class, strings, returned string) before it returns; an exception thrown by
// the Java method is cleared and the call answers its default.
//
// Text crosses as UTF-8 on this side. Java strings are built from UTF-16
// (NewString), never from the VM's "modified UTF-8", so any UTF-8 text,
// including Devanagari and code points beyond the BMP, arrives intact.
// Invalid UTF-8 bytes become U+FFFD.

#include <jni.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference; the caller deletes it
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // --- the VM and the calling thread's environment ---------------------
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The environment of the calling thread, attaching the thread to the VM
    // when it is not attached yet. A thread attached here is detached when it
    // exits. Null when no VM is registered or attaching fails.
    static JNIEnv* getEnv();

    // --- the running activity ---------------------------------------------
    // The activity object that instance calls go to. A global reference is
    // kept; null forgets it.
    static void setActivity(jobject activity);
    // The kept global reference, or null.
    static jobject getActivity();

    // --- finding the app's classes -----------------------------------------
    // Threads attached from native code see only the system class loader, so
    // the app's classes are found through the loader of `object` (an
    // instance or a class) once one is set. Returns false when the loader
    // cannot be taken from it. Null goes back to JNIEnv::FindClass.
    static bool setClassLoaderFrom(jobject object);
    // A local reference to the class "a/b/C", or null (exception cleared).
    // Found classes are remembered until the loader changes.
    static jclass findClass(const char* className);

    // --- method lookup ------------------------------------------------------
    // False for a missing VM, class or method; no exception stays pending and
    // no reference is left behind. On success info.classID is a local
    // reference the caller deletes.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature);
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // --- strings -------------------------------------------------------------
    // Null gives the empty text.
    static std::string jstring2string(jstring str);
    static std::string jstring2string(JNIEnv* env, jstring str);
    // A new local reference; null only when the VM cannot allocate it.
    static jstring newStringUTF(JNIEnv* env, const std::string& text);
    static jstring convert(JNIEnv* env, const std::string& text) { return newStringUTF(env, text); }
    static std::u16string utf8ToUtf16(const std::string& text);
    static std::string utf16ToUtf8(const char16_t* chars, std::size_t length);

    // Clears a pending exception (describing it in debug builds); true when
    // there was one.
    static bool clearException(JNIEnv* env);

    // --- calls ---------------------------------------------------------------
    // Static methods by class name, or instance methods on `object` (looked up
    // on `className`). Arguments: std::string / const char* become Java
    // strings, bool jboolean, integers and floats pass as the matching JNI
    // types, jobject passes as is. The signature is given exactly, as on the
    // Java side; a wrong one is a missing method. Each returns whether the
    // Java method was called and returned normally; the value forms answer
    // `fallback` otherwise.
    template <typename... Args>
    static bool callStaticVoidMethod(const char* className, const char* methodName,
                                     const char* signature, Args&&... args);
    template <typename... Args>
    static bool callStaticBooleanMethod(bool& out, const char* className, const char* methodName,
                                        const char* signature, Args&&... args);
    template <typename... Args>
    static bool callStaticIntMethod(int& out, const char* className, const char* methodName,
                                    const char* signature, Args&&... args);
    template <typename... Args>
    static bool callStaticLongMethod(std::int64_t& out, const char* className,
                                     const char* methodName, const char* signature, Args&&... args);
    template <typename... Args>
    static bool callStaticFloatMethod(float& out, const char* className, const char* methodName,
                                      const char* signature, Args&&... args);
    template <typename... Args>
    static bool callStaticStringMethod(std::string& out, const char* className,
                                       const char* methodName, const char* signature,
                                       Args&&... args);

    template <typename... Args>
    static bool callVoidMethod(jobject object, const char* className, const char* methodName,
                               const char* signature, Args&&... args);
    template <typename... Args>
    static bool callBooleanMethod(bool& out, jobject object, const char* className,
                                  const char* methodName, const char* signature, Args&&... args);
    template <typename... Args>
    static bool callIntMethod(int& out, jobject object, const char* className,
                              const char* methodName, const char* signature, Args&&... args);
    template <typename... Args>
    static bool callLongMethod(std::int64_t& out, jobject object, const char* className,
                               const char* methodName, const char* signature, Args&&... args);
    template <typename... Args>
    static bool callFloatMethod(float& out, jobject object, const char* className,
                                const char* methodName, const char* signature, Args&&... args);
    template <typename... Args>
    static bool callStringMethod(std::string& out, jobject object, const char* className,
                                 const char* methodName, const char* signature, Args&&... args);

    // Number of threads this helper attached that are still alive (tests).
    static int attachedThreadCount();

private:
    // Local references made for one call's arguments, deleted on scope exit.
    class LocalFrame {
    public:
        explicit LocalFrame(JNIEnv* env) : m_env(env) {}
        ~LocalFrame();
        LocalFrame(const LocalFrame&) = delete;
        LocalFrame& operator=(const LocalFrame&) = delete;
        jobject keep(jobject ref);
        JNIEnv* env() const { return m_env; }

    private:
        JNIEnv* m_env;
        std::vector<jobject> m_refs;
    };

    template <typename T>
    static auto toJni(LocalFrame& frame, JNIEnv* env, T&& value);

    // Resolves the method and gives the object to call it on (null for a
    // static method). False when anything is missing.
    static bool prepare(JniMethodInfo& info, bool isStatic, jobject object, const char* className,
                        const char* methodName, const char* signature);
    // Deletes the class reference; clears and reports an exception.
    static bool finish(JniMethodInfo& info);
    // The steps every call shares: resolve the method, turn the arguments
    // into JNI values, run `call(frame, info, jniArgs...)`, then check for an
    // exception and release the class reference. Only after a normal return
    // does `take(frame, result)` read the result, while the call's
    // references still live.
    template <typename Call, typename Take, typename... Args>
    static bool invoke(bool isStatic, jobject object, const char* className, const char* methodName,
                       const char* signature, Call&& call, Take&& take, Args&&... args);
};

// ---- template bodies ---------------------------------------------------------

template <typename T>
auto JniHelper::toJni(LocalFrame& frame, JNIEnv* env, T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, std::string>) {
        return static_cast<jstring>(frame.keep(newStringUTF(env, value)));
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        const char* text = value;
        return static_cast<jstring>(frame.keep(text ? newStringUTF(env, text) : nullptr));
    } else if constexpr (std::is_same_v<D, bool>) {
        return static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE);
    } else if constexpr (std::is_same_v<D, float>) {
        return static_cast<jdouble>(value);  // varargs promote float to double
    } else if constexpr (std::is_same_v<D, double>) {
        return static_cast<jdouble>(value);
    } else if constexpr (std::is_same_v<D, std::int64_t> || std::is_same_v<D, long long> ||
                         std::is_same_v<D, long>) {
        return static_cast<jlong>(value);
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return static_cast<jint>(value);
    } else if constexpr (std::is_pointer_v<D> &&
                         std::is_base_of_v<_jobject, std::remove_pointer_t<D>>) {
        return static_cast<jobject>(value);
    } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
        return static_cast<jobject>(nullptr);
    } else {
        static_assert(sizeof(D) == 0, "type cannot cross to Java");
    }
}

// Each call checks for a Java exception before it touches anything else, as
// JNI requires, then releases the class reference; the call's own references
// (argument strings, the returned string) go when its frame ends.

template <typename Call, typename Take, typename... Args>
bool JniHelper::invoke(bool isStatic, jobject object, const char* className, const char* methodName,
                       const char* signature, Call&& call, Take&& take, Args&&... args) {
    JniMethodInfo info;
    if (!prepare(info, isStatic, object, className, methodName, signature)) return false;
    LocalFrame frame(info.env);
    auto result = call(frame, info, toJni(frame, info.env, std::forward<Args>(args))...);
    if (!finish(info)) return false;
    take(frame, result);
    return true;
}

// The void calls answer a dummy result, read by nothing.
template <typename... Args>
bool JniHelper::callStaticVoidMethod(const char* className, const char* methodName,
                                     const char* signature, Args&&... args) {
    return invoke(
        true, nullptr, className, methodName, signature,
        [](LocalFrame&, const JniMethodInfo& i, auto... a) {
            i.env->CallStaticVoidMethod(i.classID, i.methodID, a...);
            return 0;
        },
        [](LocalFrame&, int) {}, std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callStaticBooleanMethod(bool& out, const char* className, const char* methodName,
                                        const char* signature, Args&&... args) {
    return invoke(
        true, nullptr, className, methodName, signature,
        [](LocalFrame&, const JniMethodInfo& i, auto... a) {
            return i.env->CallStaticBooleanMethod(i.classID, i.methodID, a...);
        },
        [&out](LocalFrame&, jboolean r) { out = (r != JNI_FALSE); }, std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callStaticIntMethod(int& out, const char* className, const char* methodName,
                                    const char* signature, Args&&... args) {
    return invoke(
        true, nullptr, className, methodName, signature,
        [](LocalFrame&, const JniMethodInfo& i, auto... a) {
            return i.env->CallStaticIntMethod(i.classID, i.methodID, a...);
        },
        [&out](LocalFrame&, jint r) { out = static_cast<int>(r); }, std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callStaticLongMethod(std::int64_t& out, const char* className,
                                     const char* methodName, const char* signature,
                                     Args&&... args) {
    return invoke(
        true, nullptr, className, methodName, signature,
        [](LocalFrame&, const JniMethodInfo& i, auto... a) {
            return i.env->CallStaticLongMethod(i.classID, i.methodID, a...);
        },
        [&out](LocalFrame&, jlong r) { out = static_cast<std::int64_t>(r); }, std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callStaticFloatMethod(float& out, const char* className, const char* methodName,
                                      const char* signature, Args&&... args) {
    return invoke(
        true, nullptr, className, methodName, signature,
        [](LocalFrame&, const JniMethodInfo& i, auto... a) {
            return i.env->CallStaticFloatMethod(i.classID, i.methodID, a...);
        },
        [&out](LocalFrame&, jfloat r) { out = static_cast<float>(r); }, std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callStaticStringMethod(std::string& out, const char* className,
                                       const char* methodName, const char* signature,
                                       Args&&... args) {
    return invoke(
        true, nullptr, className, methodName, signature,
        // The result joins the call's references and goes with them.
        [](LocalFrame& frame, const JniMethodInfo& i, auto... a) {
            return static_cast<jstring>(frame.keep(i.env->CallStaticObjectMethod(i.classID, i.methodID, a...)));
        },
        [&out](LocalFrame& frame, jstring r) { out = jstring2string(frame.env(), r); },
        std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callVoidMethod(jobject object, const char* className, const char* methodName,
                               const char* signature, Args&&... args) {
    return invoke(
        false, object, className, methodName, signature,
        [object](LocalFrame&, const JniMethodInfo& i, auto... a) {
            i.env->CallVoidMethod(object, i.methodID, a...);
            return 0;
        },
        [](LocalFrame&, int) {}, std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callBooleanMethod(bool& out, jobject object, const char* className,
                                  const char* methodName, const char* signature, Args&&... args) {
    return invoke(
        false, object, className, methodName, signature,
        [object](LocalFrame&, const JniMethodInfo& i, auto... a) {
            return i.env->CallBooleanMethod(object, i.methodID, a...);
        },
        [&out](LocalFrame&, jboolean r) { out = (r != JNI_FALSE); }, std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callIntMethod(int& out, jobject object, const char* className,
                              const char* methodName, const char* signature, Args&&... args) {
    return invoke(
        false, object, className, methodName, signature,
        [object](LocalFrame&, const JniMethodInfo& i, auto... a) {
            return i.env->CallIntMethod(object, i.methodID, a...);
        },
        [&out](LocalFrame&, jint r) { out = static_cast<int>(r); }, std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callLongMethod(std::int64_t& out, jobject object, const char* className,
                               const char* methodName, const char* signature, Args&&... args) {
    return invoke(
        false, object, className, methodName, signature,
        [object](LocalFrame&, const JniMethodInfo& i, auto... a) {
            return i.env->CallLongMethod(object, i.methodID, a...);
        },
        [&out](LocalFrame&, jlong r) { out = static_cast<std::int64_t>(r); }, std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callFloatMethod(float& out, jobject object, const char* className,
                                const char* methodName, const char* signature, Args&&... args) {
    return invoke(
        false, object, className, methodName, signature,
        [object](LocalFrame&, const JniMethodInfo& i, auto... a) {
            return i.env->CallFloatMethod(object, i.methodID, a...);
        },
        [&out](LocalFrame&, jfloat r) { out = static_cast<float>(r); }, std::forward<Args>(args)...);
}

template <typename... Args>
bool JniHelper::callStringMethod(std::string& out, jobject object, const char* className,
                                 const char* methodName, const char* signature, Args&&... args) {
    return invoke(
        false, object, className, methodName, signature,
        // The result joins the call's references and goes with them.
        [object](LocalFrame& frame, const JniMethodInfo& i, auto... a) {
            return static_cast<jstring>(frame.keep(i.env->CallObjectMethod(object, i.methodID, a...)));
        },
        [&out](LocalFrame& frame, jstring r) { out = jstring2string(frame.env(), r); },
        std::forward<Args>(args)...);
}

}  // namespace engine
