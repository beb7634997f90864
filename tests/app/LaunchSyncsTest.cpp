// What a launch costs the disk: the store's many flushes during the launch
// and its first frame share one commit, so a first launch (which also
// creates the store file) syncs it at most three times.

#include <gtest/gtest.h>

#include "tests/app/AppTest.h"
#include "tests/support/SyncCounter.h"

namespace {

class LaunchSyncsTest : public AppTest {};

TEST_F(LaunchSyncsTest, FirstAndLaterLaunchCommitTheStoreOnceAtTheFrameEnd) {
    engine::test::SyncCounter syncs;
    launch();
    // Nothing reaches the file before the frame ends.
    EXPECT_EQ(store()->commitCount(), 0u);
    EXPECT_GT(store()->uncommittedChangeCount(), 100u);
    stepFrames(1);
    EXPECT_EQ(store()->commitCount(), 1u);
    EXPECT_EQ(store()->uncommittedChangeCount(), 0u);
    EXPECT_LE(syncs.store(), 3) << syncs.log();
    RecordProperty("first_launch_store_syncs", syncs.store());
    RecordProperty("first_launch_syncs", syncs.total());

    // On to the hub, then a new process on the same files.
    stepFrames(1);
    newProcess();
    syncs.restart();
    launch();
    stepFrames(1);
    EXPECT_EQ(store()->commitCount(), 1u);
    EXPECT_LE(syncs.store(), 3) << syncs.log();
    RecordProperty("later_launch_store_syncs", syncs.store());
    RecordProperty("later_launch_syncs", syncs.total());
}

}  // namespace
