/*
 * Checks the JNI functions through which Java calls into the game, and the string conversion they
 * depend on. A call made on any thread only posts a task; the handler registered with
 * setEntryHandlers runs later, when the main thread calls runPostedTasks. Handlers and posted
 * tasks are global state, so the fixture clears both after each test.
 */
#include "engine/main_queue.h"
#include "host/jni.h"
#include "tests/engine/services_fixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class EntryPointsTest : public gxtest::ServicesTest {
protected:
    // The handlers capture locals of the test body by reference, and those are gone by now.
    // Handlers and leftover tasks are therefore dropped before the services are taken down, so
    // that nothing can call into them later.
    void TearDown() override {
        host::setEntryHandlers({});
        gx::clearPostedTasks();
        ServicesTest::TearDown();
    }
};

TEST_F(EntryPointsTest, CallsFromAnotherThreadRunOnTheMainThreadInOrder) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> seen;
    bool offMain = false;
    auto onMain = [&] {
        if (std::this_thread::get_id() != mainThread) offMain = true;
    };
    host::EntryHandlers h;
    h.payCallback = [&](int code) {
        onMain();
        seen.push_back("pay " + std::to_string(code));
    };
    h.shareSuccess = [&] {
        onMain();
        seen.push_back("share");
    };
    h.customFaceCallback = [&](int r, int face, int version) {
        onMain();
        seen.push_back("face " + std::to_string(r) + " " + std::to_string(face) + " " +
                       std::to_string(version));
    };
    h.saveInviteData = [&](int s, int t, int c, const std::string& key) {
        onMain();
        seen.push_back("invite " + std::to_string(s) + " " + std::to_string(t) + " " + std::to_string(c) +
                       " [" + key + "]");
    };
    // Registered before the thread starts, so the handlers are in place for its first call.
    host::setEntryHandlers(h);

    std::thread hostThread([] {
        JNIEnv* env = host::jni::env();
        Java_app_JaveToC_payCallback(env, nullptr, -2);
        Java_app_JaveToC_shareSuccess(env, nullptr);
        Java_app_JaveToC_CustomFaceCallback(env, nullptr, 0, 1001, 3);
        {
            // The block ends the string before any task runs, so the key can only arrive intact if
            // the entry point copies its text during the call.
            host::jni::StringRef key("k-邀请");
            Java_app_JaveToC_SaveInviteData(env, nullptr, 12, 4, 2, key.ref);
        } // the host releases its string right after the call
        host::jni::StringRef empty("");
        Java_app_JaveToC_SaveInviteData(env, nullptr, 13, -1, -1, empty.ref);
        // A null string reaches the handler as an empty key, just like the empty string before it.
        Java_app_JaveToC_SaveInviteData(env, nullptr, 14, 0, 0, nullptr);
    });
    // The main thread runs no tasks while it waits here, so an entry point that waited for its
    // handler would hang the test.
    hostThread.join();
    EXPECT_TRUE(seen.empty()); // nothing ran on the host's thread

    // The result is the number of tasks run: one payment, one share, one face and three
    // invitations.
    EXPECT_EQ(gx::runPostedTasks(), 6);
    EXPECT_FALSE(offMain);
    EXPECT_EQ(seen, (std::vector<std::string>{"pay -2", "share", "face 0 1001 3", "invite 12 4 2 [k-邀请]",
                                              "invite 13 -1 -1 []", "invite 14 0 0 []"}));
}

TEST_F(EntryPointsTest, AnEntryPointWithoutAHandlerIsDroppedWithALogLine) {
    Java_app_JaveToC_payCallback(host::jni::env(), nullptr, 1);
    EXPECT_EQ(gx::runPostedTasks(), 1);
    EXPECT_TRUE(logged("payCallback(1) has no handler"));
}

TEST(JniStrings, ConvertUtf8BothWaysAndNullGivesEmpty) {
    JNIEnv* env = host::jni::env();
    host::jni::StringRef s("玩家 one");
    EXPECT_EQ(host::jni::toString(env, s.ref), "玩家 one");
    // The length is in bytes, not characters: two Chinese characters of 3 bytes each, a space and
    // three letters make 10.
    EXPECT_EQ(env->GetStringUTFLength(s.ref), static_cast<jint>(std::string("玩家 one").size()));
    EXPECT_EQ(host::jni::toString(env, nullptr), "");
    EXPECT_EQ(host::jni::toString(nullptr, s.ref), "");
}

} // namespace
