#include "engine/platform/JniHelper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Jvm.h"

using engine::JniHelper;
using engine::JniMethodInfo;
using engine::test::Jvm;

namespace {

// Class names are written with slashes, the form JNI lookups take. The methods of kUtils are
// static, those of kActivity need an object.
constexpr const char* kUtils = "com/selkor/utils/AppUtils";
constexpr const char* kActivity = "com/orvane/zandri/ZandriActivity";
using Args = std::vector<std::string>;

class JniHelperTest : public engine::test::JvmTest {};

// ---- lookup ------------------------------------------------------------------

struct LookupCase {
    const char* className;
    const char* method;
    // JNI descriptor: parameter types in parentheses, then the result type. It is part of the
    // lookup, so a right name with a wrong descriptor finds nothing.
    const char* signature;
    // Chooses between getStaticMethodInfo and getMethodInfo; JNI keeps the two kinds of method
    // apart.
    bool isStatic;
    bool found;
};

TEST_F(JniHelperTest, LookupByClassNameAndSignature) {
    const LookupCase cases[] = {
        {kUtils, "getBuildVersion", "()Ljava/lang/String;", true, true},
        {kUtils, "getBuildVersion", "()I", true, false},                      // wrong result type
        {kUtils, "sendCrashlyticsLog", "(Ljava/lang/String;)V", true, false},  // wrong arity
        {kUtils, "noSuchMethod", "()V", true, false},
        {"com/selkor/utils/NoSuchClass", "getBuildVersion", "()Ljava/lang/String;", true, false},
        {kActivity, "isNetworkAvailable", "()Z", false, true},
        {kActivity, "isNetworkAvailable", "()Z", true, false},  // an instance method is not static
        {kUtils, "getBuildVersion", "()Ljava/lang/String;", false, false},  // nor the reverse
        {kActivity, "messageShare", "(Ljava/lang/String;Ljava/lang/String;I)I", false, true},
        {"", "x", "()V", true, false},
    };
    // A JNIEnv belongs to one thread, so this one serves only the test thread; the tests that
    // start threads get theirs inside the thread.
    JNIEnv* env = Jvm::env();
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.className) + "." + c.method + c.signature);
        JniMethodInfo info;
        bool ok = c.isStatic ? JniHelper::getStaticMethodInfo(info, c.className, c.method, c.signature)
                             : JniHelper::getMethodInfo(info, c.className, c.method, c.signature);
        EXPECT_EQ(ok, c.found);
        // JNI reports a missing class or method by throwing. With that exception still pending,
        // most further JNI calls are not allowed, so the next case would fail for the wrong
        // reason.
        EXPECT_FALSE(env->ExceptionCheck()) << "a failed lookup must not leave an exception";
        if (ok) {
            EXPECT_NE(info.methodID, nullptr);
            ASSERT_NE(info.classID, nullptr);
            // A successful lookup hands the class to the caller as a local reference, which the
            // caller has to delete. The method id is no reference and needs no release.
            info.env->DeleteLocalRef(info.classID);
        } else {
            // A null class after a failure means the caller has nothing to release on that path.
            EXPECT_EQ(info.classID, nullptr);
        }
    }
}

TEST_F(JniHelperTest, AppClassesAreMissingWithoutTheirLoader) {
    Jvm::useSide(Jvm::Side::Absent);
    JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kUtils, "getBuildVersion",
                                                "()Ljava/lang/String;"));
    EXPECT_FALSE(Jvm::env()->ExceptionCheck());
    // The rig's own classes (system class path) are still found.
    jclass rec = JniHelper::findClass("zuze/rig/Recorder");
    ASSERT_NE(rec, nullptr);
    Jvm::env()->DeleteLocalRef(rec);
}

TEST_F(JniHelperTest, NoVirtualMachineMeansEveryLookupFails) {
    // Kept so that it can be put back below. The assertion stands before the pointer is cleared,
    // so leaving the test early cannot strand later tests without a VM.
    JavaVM* vm = JniHelper::getJavaVM();
    ASSERT_NE(vm, nullptr);
    // Each flag starts as the opposite of what is expected, so a thread body that never stored its
    // results would fail the test.
    std::atomic<bool> envNull{false}, lookup{true}, called{true};
    JniHelper::setJavaVM(nullptr);
    // A thread that never attached sees no VM at all.
    std::thread t([&] {
        envNull = JniHelper::getEnv() == nullptr;
        JniMethodInfo info;
        lookup = JniHelper::getStaticMethodInfo(info, kUtils, "getBuildVersion",
                                                "()Ljava/lang/String;");
        called = JniHelper::callStaticVoidMethod(kUtils, "registerHintNotification", "()V");
    });
    // The thread must finish before the VM is restored, or it could find the VM after all.
    t.join();
    JniHelper::setJavaVM(vm);
    EXPECT_TRUE(envNull);
    EXPECT_FALSE(lookup);
    EXPECT_FALSE(called);
    EXPECT_EQ(Jvm::callCount("registerHintNotification"), 0);
}

// ---- calls ---------------------------------------------------------------------

TEST_F(JniHelperTest, StaticCallsPassTheirArguments) {
    // One argument is a std::string and the other a literal; both must arrive as a Java String.
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kUtils, "sendCrashlyticsLog",
                                                "(Ljava/lang/String;Ljava/lang/String;)V",
                                                std::string("WH_MenuLayer"), "init"));
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kUtils, "setAppInForeGround", "(Z)V", true));
    auto calls = Jvm::calls();
    // Fatal on purpose: the lines below index both entries.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "sendCrashlyticsLog");
    EXPECT_EQ(calls[0].args, Args({"WH_MenuLayer", "init"}));
    EXPECT_EQ(calls[1].args, Args({"true"}));
}

TEST_F(JniHelperTest, InstanceCallsConvertResults) {
    jobject activity = JniHelper::getActivity();
    ASSERT_NE(activity, nullptr);
    Jvm::answer("isNetworkAvailable", "true");
    Jvm::answer("messageShare", "1");
    Jvm::answer("getDurationForAds", "9000000000");
    Jvm::answer("getPrice", "₹ 80.00");

    bool online = false;
    EXPECT_TRUE(JniHelper::callBooleanMethod(online, activity, kActivity, "isNetworkAvailable", "()Z"));
    EXPECT_TRUE(online);
    int shared = 0;
    EXPECT_TRUE(JniHelper::callIntMethod(shared, activity, kActivity, "messageShare",
                                         "(Ljava/lang/String;Ljava/lang/String;I)I",
                                         "com.whatsapp", std::string("hi"), 2));
    EXPECT_EQ(shared, 1);
    std::int64_t duration = 0;
    EXPECT_TRUE(JniHelper::callLongMethod(duration, activity, kActivity, "getDurationForAds", "()J"));
    // 9000000000 is above 2147483647, the largest 32-bit int, so a result squeezed through an int
    // anywhere on the way would show here.
    EXPECT_EQ(duration, 9000000000LL);
    std::string price;
    EXPECT_TRUE(JniHelper::callStringMethod(price, activity, kActivity, "getPrice",
                                            "(I)Ljava/lang/String;", 3));
    EXPECT_EQ(price, "₹ 80.00");
    EXPECT_EQ(Jvm::calls("messageShare").at(0).args, Args({"com.whatsapp", "hi", "2"}));
    EXPECT_EQ(Jvm::calls("getPrice").at(0).args, Args({"3"}));
}

TEST_F(JniHelperTest, NullStringResultIsEmptyText) {
    // Nothing scripted: the stand-in answers null.
    std::string out = "stale";
    // A null result is still a successful call: it returns true and overwrites "stale" with empty
    // text, unlike a failed call, which leaves the output alone.
    EXPECT_TRUE(JniHelper::callStaticStringMethod(out, kUtils, "getBuildVersion",
                                                  "()Ljava/lang/String;"));
    EXPECT_EQ(out, "");
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
}

TEST_F(JniHelperTest, MissingMethodLeavesTheFallback) {
    int value = 42;
    // The output variable doubles as the fallback: a caller sets its default first, and a failed
    // call must not touch it.
    EXPECT_FALSE(JniHelper::callIntMethod(value, JniHelper::getActivity(), kActivity,
                                          "getIncentiveCoins", "()J"));  // wrong signature
    EXPECT_EQ(value, 42);
    // On this side the call fails even with the name and signature that work in
    // InstanceCallsConvertResults, and the default has to survive again.
    Jvm::useSide(Jvm::Side::Bare);
    bool flag = true;
    EXPECT_FALSE(JniHelper::callBooleanMethod(flag, JniHelper::getActivity(), kActivity,
                                              "isNetworkAvailable", "()Z"));
    EXPECT_TRUE(flag);
    EXPECT_FALSE(Jvm::env()->ExceptionCheck());
    EXPECT_EQ(Jvm::calls().size(), 0u);
}

TEST_F(JniHelperTest, InstanceCallOnAnObjectOfAnotherClassIsRefused) {
    // An activity of the bare loader is no instance of the full loader's
    // class of the same name: a method id of one must not run on the other.
    Jvm::useSide(Jvm::Side::Bare);
    // The test takes its own reference, because switching sides replaces the helper's activity and
    // the old object must stay valid for the call below.
    jobject bareActivity = Jvm::env()->NewLocalRef(JniHelper::getActivity());
    Jvm::useSide(Jvm::Side::Full);
    bool flag = false;
    EXPECT_FALSE(JniHelper::callBooleanMethod(flag, bareActivity, kActivity, "isNetworkAvailable",
                                              "()Z"));
    // A null object is refused as well; the call count at the end shows that neither attempt
    // reached Java.
    EXPECT_FALSE(JniHelper::callVoidMethod(nullptr, kActivity, "hideBanner", "()V"));
    Jvm::env()->DeleteLocalRef(bareActivity);
    EXPECT_EQ(Jvm::calls().size(), 0u);
}

TEST_F(JniHelperTest, JavaExceptionIsClearedAndReported) {
    Jvm::fail("sendCrashlyticsLog");
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kUtils, "sendCrashlyticsLog",
                                                 "(Ljava/lang/String;Ljava/lang/String;)V", "a", "b"));
    EXPECT_FALSE(Jvm::env()->ExceptionCheck());
    Jvm::fail("getBuildVersion");
    // An answer is scripted next to the failure, so the unchanged "before" below shows that the
    // exception decides and no result is taken.
    Jvm::answer("getBuildVersion", "1.2");
    std::string out = "before";
    EXPECT_FALSE(JniHelper::callStaticStringMethod(out, kUtils, "getBuildVersion",
                                                   "()Ljava/lang/String;"));
    EXPECT_EQ(out, "before");
    // The next call works as usual.
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kUtils, "registerHintNotification", "()V"));
    EXPECT_EQ(Jvm::callCount("registerHintNotification"), 1);
}

// ---- strings --------------------------------------------------------------------

TEST_F(JniHelperTest, TextSurvivesTheRoundTrip) {
    // The last two entries are where JNI's own modified UTF-8 differs from standard UTF-8: it
    // writes characters beyond the BMP as two encoded surrogates and NUL as two bytes. Passing
    // standard UTF-8 straight through would damage them.
    const std::string cases[] = {
        "",
        "plain ASCII",
        "नमस्ते दुनिया",            // Devanagari
        "আমার সোনার বাংলা",         // Bengali
        "coins 🪙 and 😀",          // beyond the BMP: surrogate pairs in Java
        std::string("a\0b", 3),     // an embedded NUL
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Empties the record so that at(0) below is this round's call and not the first round's.
        Jvm::clearCalls();
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kUtils, "sendCrashlyticsLog",
                                                    "(Ljava/lang/String;Ljava/lang/String;)V",
                                                    text, "m"));
        EXPECT_EQ(Jvm::calls().at(0).args.at(0), text);
        // The same text is now sent the other way, from Java to C++, so an error in one direction
        // cannot be hidden by its mirror image in the other.
        Jvm::answer("getBuildVersion", text);
        std::string back;
        ASSERT_TRUE(JniHelper::callStaticStringMethod(back, kUtils, "getBuildVersion",
                                                      "()Ljava/lang/String;"));
        EXPECT_EQ(back, text);
    }
}

TEST_F(JniHelperTest, JavaSeesRealCodePoints) {
    JNIEnv* env = Jvm::env();
    jstring s = JniHelper::newStringUTF(env, "😀क");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(env->GetStringLength(s), 3);  // a surrogate pair and one BMP character
    jclass stringClass = env->FindClass("java/lang/String");
    // codePointAt counts in UTF-16 units. Index 0 joins the surrogate pair in units 0 and 1 into
    // one code point, so the second character starts at index 2.
    jmethodID codePointAt = env->GetMethodID(stringClass, "codePointAt", "(I)I");
    jint first = env->CallIntMethod(s, codePointAt, 0);
    // Checked after each call, since a pending exception would make the result meaningless and the
    // next JNI call invalid.
    ASSERT_FALSE(env->ExceptionCheck());
    jint last = env->CallIntMethod(s, codePointAt, 2);
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(first, 0x1F600);
    EXPECT_EQ(last, 0x0915);
    env->DeleteLocalRef(stringClass);
    env->DeleteLocalRef(s);
}

// Uses no fixture, because these two conversions take no JNIEnv and work on plain C++ strings.
TEST(JniHelperUtf, InvalidUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string in;
        std::u16string out;
    };
    // Each byte that belongs to no valid sequence gives one U+FFFD, so a three-byte surrogate
    // yields three. For the last case, 0x1F600 - 0x10000 = 0xF600; its upper ten bits are 0x3D and
    // its lower ten 0x200, giving 0xD83D and 0xDE00.
    const Case cases[] = {
        {"\xff", u"\uFFFD"},
        {"a\xc3", u"a\uFFFD"},                     // cut short
        {"\xc0\xaf", u"\uFFFD\uFFFD"},             // overlong
        {"\xed\xa0\x80", u"\uFFFD\uFFFD\uFFFD"},   // a surrogate written as UTF-8
        {"\xf4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xe0\xa4\x95", u"\u0915"},
        {"\xf0\x9f\x98\x80", u"\xD83D\xDE00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JniHelper::utf8ToUtf16(c.in), c.out);
    }
    // The array has no terminator, so its length is passed along.
    const char16_t lone[] = {u'a', 0xD800, u'b'};
    // The unpaired surrogate becomes U+FFFD and must not swallow the b after it. The literal is
    // split because a hex escape would otherwise take in the b as another digit.
    EXPECT_EQ(JniHelper::utf16ToUtf8(lone, 3), "a\xEF\xBF\xBD" "b");
}

// ---- references and threads --------------------------------------------------

TEST_F(JniHelperTest, CallsReleaseTheirLocalReferences) {
    // The test thread has no Java frame to pop, so every local reference the
    // helper forgot would keep its string reachable.
    Jvm::answer("getBuildVersion", "7.1");
    // This is the helper's own global reference, so the test neither deletes it nor counts it
    // among the locals.
    jobject activity = JniHelper::getActivity();
    // Each round moves four strings: the answer "7.1" and three arguments of sendUserLoad.
    // getPrice is not scripted and answers null, so it adds none, and 200 rounds give the 800
    // expected below.
    for (int i = 0; i < 200; ++i) {
        std::string out;
        ASSERT_TRUE(JniHelper::callStaticStringMethod(out, kUtils, "getBuildVersion",
                                                      "()Ljava/lang/String;"));
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(kUtils, "sendUserLoad",
                                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                                    "a", std::string("b"), "c"));
        ASSERT_TRUE(JniHelper::callStringMethod(out, activity, kActivity, "getPrice",
                                                "(I)Ljava/lang/String;", i));
    }
    // The recorded calls are dropped before counting, so that the record cannot be what keeps a
    // string alive.
    Jvm::clearCalls();
    // Guards the next check, which would also hold if nothing had been watched at all.
    EXPECT_GE(Jvm::watchedCount(), 800);
    EXPECT_EQ(Jvm::watchedAlive(), 0);
}

TEST_F(JniHelperTest, OtherThreadsAttachFindAppClassesAndDetach) {
    // The count is compared with this starting value, not with zero, so threads attached earlier
    // do not matter.
    const int before = JniHelper::attachedThreadCount();
    std::atomic<bool> called{false};
    std::atomic<int> during{0};
    std::thread t([&] {
        JNIEnv* env = JniHelper::getEnv();
        EXPECT_NE(env, nullptr);
        EXPECT_EQ(JniHelper::getEnv(), env);  // cached for the thread
        // Has to be read inside the thread, because the attachment ends with it.
        during = JniHelper::attachedThreadCount();
        // App classes come through the app's loader, not the system one a
        // native thread would otherwise see.
        called = JniHelper::callStaticVoidMethod(kUtils, "updateHintNotification", "()V");
    });
    t.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(during, before + 1);
    // Nothing in the thread body detaches, so the end of the thread must do it; JNI requires a
    // native thread to detach before it exits.
    EXPECT_EQ(JniHelper::attachedThreadCount(), before);
    EXPECT_EQ(Jvm::callCount("updateHintNotification"), 1);
}

TEST_F(JniHelperTest, WithoutTheAppLoaderANativeThreadCannotSeeAppClasses) {
    // Passing null clears the loader and counts as success. Lookups from a native thread are then
    // left with the system loader, which does not know the app classes.
    ASSERT_TRUE(JniHelper::setClassLoaderFrom(nullptr));
    std::atomic<bool> called{true};
    std::thread t([&] {
        called = JniHelper::callStaticVoidMethod(kUtils, "updateHintNotification", "()V");
    });
    t.join();
    Jvm::useSide(Jvm::Side::Full);
    EXPECT_FALSE(called);
}

TEST_F(JniHelperTest, ActivityIsAGlobalReference) {
    JNIEnv* env = Jvm::env();
    jobject activity = JniHelper::getActivity();
    ASSERT_NE(activity, nullptr);
    // A local reference is valid only in its own thread and until its native call returns; a
    // global one can be stored and used from other threads.
    EXPECT_EQ(env->GetObjectRefType(activity), JNIGlobalRefType);
    JniHelper::setActivity(nullptr);
    EXPECT_EQ(JniHelper::getActivity(), nullptr);
    // Selecting the side sets the activity again, which also repairs the null left by the line
    // above for later tests.
    Jvm::useSide(Jvm::Side::Full);
    EXPECT_NE(JniHelper::getActivity(), nullptr);
}

// ---- the rig between tests -------------------------------------------------

// The JVM lives as long as the program, and a test whose fixture does not ask
// for it still reaches it through JniHelper. What one test scripted used to
// answer in the next one run in the same program (a force update left due
// failed a first-run test in most shuffled orders). The two tests below run
// in this order in one program; the second finds a clean rig.
TEST_F(JniHelperTest, RigBetweenTests_1_ScriptsAnswersAndCalls) {
    // Both scripts are left in place on purpose: getBuildVersion is never called here, so its
    // failure is still waiting when the test ends.
    Jvm::answer("getForceUpdateVersion", "99");
    Jvm::fail("getBuildVersion");
    std::string out;
    EXPECT_TRUE(JniHelper::callStaticStringMethod(out, kUtils, "getForceUpdateVersion", "()Ljava/lang/String;"));
    EXPECT_EQ(out, "99");
}

// Derives from the plain gtest fixture and not from JvmTest, so no JVM setup of its own runs
// before the test body.
class PlainFixtureAfterAJvmTest : public ::testing::Test {};

TEST_F(PlainFixtureAfterAJvmTest, RigBetweenTests_2_FindsNothingScripted) {
    // The fixture does not start the JVM, so the test does, which also lets it run alone. Without
    // a JVM it is skipped, not failed.
    if (!Jvm::start()) GTEST_SKIP() << "no JVM: " << Jvm::startError();
    EXPECT_TRUE(Jvm::calls().empty());
    std::string version = "stale";
    EXPECT_TRUE(JniHelper::callStaticStringMethod(version, kUtils, "getForceUpdateVersion", "()Ljava/lang/String;"));
    EXPECT_EQ(version, "");
    std::string build = "stale";
    // Success here shows that the failure scripted for getBuildVersion is gone, just as the empty
    // version shows that "99" is.
    EXPECT_TRUE(JniHelper::callStaticStringMethod(build, kUtils, "getBuildVersion", "()Ljava/lang/String;"));
    EXPECT_FALSE(Jvm::env()->ExceptionCheck());
}

}  // namespace
