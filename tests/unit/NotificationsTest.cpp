/*
 * Tests how new announcements are noticed, how a device registers for push messages, and how small
 * values are stored. The watcher tests run on a clock moved by hand and a fake HTTP service, so
 * every delay is exact and each request can be counted. The state lives in files in a temporary
 * folder, which lets a test restart the watcher, or open a store twice, and see what was kept.
 */
#include "device/Files.h"
#include "notifications/kv_notifiy.h"
#include "support/Doubles.h"
#include "support/Printing.h"
#include "support/Samples.h"

#include <QDir>
#include <QTemporaryDir>

namespace kovra::testing {
namespace {

constexpr auto seed = "notification/local_notification.xml";
constexpr auto feed = "getAnnounce.php";

class WatcherTest : public ::testing::Test {
protected:
    void launch() {
        // Replaces any earlier watcher while the state file, the clock and the fake server stay,
        // so a second launch() acts as a restart.
        watcher.emplace(settings, clock, http);
        watcher->start();
    }
    void store(const QByteArray& content) { ASSERT_TRUE(writeFile(stateFile, content)); }
    int stored() { return NotificationState::parse(readFile(stateFile).value()).value().count(); }

    /// Serves this many announcements for a while, and tells how often the flag was raised.
    int raisesWith(int announcements) {
        http.serve(feed, announcementsFeed(announcements));
        int raises = 0;
        // Twenty steps of 600 ms make 12 s, enough for several polls. The flag is lowered after
        // each look, so a flag raised again counts again.
        for (int poll = 0; poll < 20; ++poll) {
            clock.advance(600ms);
            raises += std::exchange(watcher->getNotify, false);
        }
        return raises;
    }

    QTemporaryDir folder;
    Settings settings = sampleSettings(folder.path());
    QString stateFile = folder.filePath("private/Kv_notification/local_notification.xml");
    Clock clock;
    FakeHttp http{clock};
    // Declared last, so it is destroyed before the clock, the server and the settings it was
    // given.
    std::optional<kv_notifiy> watcher;
};

TEST_F(WatcherTest, AFirstStartTakesTheSeedAndNotifiesAfterThePollTheCheckAndTheDelay) {
    http.serve(seed, "<n><annonce id='0'/></n>");
    http.serve(feed, announcementsFeed(3));
    launch();
    // Poll, check and delay add up to 800 + 700 + 700 = 2200 ms. One millisecond earlier nothing
    // may have been raised or stored.
    clock.advance(800ms + 700ms + 699ms);
    EXPECT_FALSE(watcher->getNotify);
    EXPECT_EQ(stored(), 0);
    clock.advance(1ms);
    EXPECT_TRUE(watcher->getNotify);
    EXPECT_EQ(stored(), 3);
}

TEST_F(WatcherTest, OnlyARiseNotifiesAndOnlyOnceAlsoAcrossARestart) {
    store("<n><annonce id='5'/></n>");
    launch();
    EXPECT_EQ(raisesWith(5), 0);
    // A fall to 4 is stored without a notice, so the return to 5 counts as a rise.
    EXPECT_EQ(raisesWith(4), 0);
    EXPECT_EQ(stored(), 4);
    EXPECT_EQ(raisesWith(5), 1);

    http.serve(feed, "<r><announcement>");
    clock.advance(5s);
    EXPECT_EQ(stored(), 5) << "a broken answer is no count of 0";
    launch();
    EXPECT_EQ(raisesWith(5), 0);
    // A usable state file was there at each start, so the seed was never needed.
    EXPECT_TRUE(http.sent(seed).empty());
}

TEST_F(WatcherTest, ACorruptStateFileIsSeededAgainAtStartAndLater) {
    http.serve(seed, "<n><annonce id='2'/></n>");
    store("<n><annonce");
    launch();
    EXPECT_EQ(raisesWith(2), 0);
    // The file is damaged while the watcher runs. It is seeded with 2 for the second time, and the
    // feed's 3 is then one rise.
    store("words");
    EXPECT_EQ(raisesWith(3), 1);
    EXPECT_EQ(http.sent(seed).size(), 2);
}

TEST_F(WatcherTest, AFailedSeedLeavesItIdleForTheRun) {
    http.serve(seed, "no element");
    launch();
    EXPECT_EQ(raisesWith(3), 0);
    EXPECT_EQ(http.sent("").size(), 1);
    EXPECT_FALSE(QFile::exists(stateFile));
}

TEST_F(WatcherTest, ACountThatCannotBeWrittenIsKeptInMemory) {
    // A folder in the place of the state file makes writing it fail.
    QDir().mkpath(stateFile);
    http.serve(seed, "<n/>");
    launch();
    // If the count were lost, every poll would see a rise from 0 to 3 and raise the flag again.
    EXPECT_EQ(raisesWith(3), 1);
    EXPECT_EQ(http.sent(seed).size(), 1);
}

TEST_F(WatcherTest, OnASlowLineFourPollsRunOnAndStillDeliver) {
    store("<n/>");
    launch();
    clock.advance(10s);
    // With no answers coming, the number of open polls stops at four, however long it takes.
    EXPECT_EQ(http.sent(feed).size(), 4);
    http.answer(feed, announcementsFeed(1));
    // The 1400 ms are the check and the delay, 700 ms each, that follow an answer.
    clock.advance(1400ms);
    EXPECT_TRUE(watcher->getNotify);
    EXPECT_EQ(http.sent(feed).size(), 5);
}

using PushTest = WatcherTest;

TEST_F(PushTest, OnlyAndroidRegistersAndOnlyUntilAnIdIsStored) {
    launch();
    EXPECT_TRUE(http.sent("register").empty());

    settings.device.manufacturer = "Some ANDROID maker";
    launch();
    // A failed registration stores no id, so the next launch has to try again.
    http.fail("register");
    launch();
    EXPECT_EQ(http.sent("register").back().body, "sender=555000555000");
    http.answer("register", "id+1\n");

    const Request token = http.sent("device-token").value(0);
    // The line break after the id is dropped, and its '+' is sent as %2B so that it does not
    // arrive as a space.
    EXPECT_EQ(token.body, "userName=KovraUser&deviceToken=id%2B1&type=ANDROID");
    EXPECT_EQ(token.headers["X-Api-Key"], QByteArray(64, 'a'));
    EXPECT_EQ(token.headers["X-Signature"],
              "f78224aa356c697c5e5cc38891d6daf5bd5623decd7d92715fc8afddae6d3e76");

    http.fail("device-token");
    launch();
    // The id is stored although passing it on failed, so the third launch on Android neither
    // registers nor sends the token again and goes straight to polling for messages.
    EXPECT_EQ(http.sent("register").size(), 2);
    EXPECT_EQ(http.sent("device-token").size(), 1);
    EXPECT_EQ(http.waiting("messages"), 1);
}

TEST_F(PushTest, TheMessagePollBacksOffWhileItFails) {
    PushExtension push(clock, http, settings.push.gateway);
    QStringList messages;
    const Subscription listening = push.message.listen([&](const QString& text) { messages << text; });
    http.refuse("messages");
    push.listen("id");
    clock.advance(30s); // at 0, 2, 6, 14 and 30 s
    EXPECT_EQ(http.sent("messages").size(), 5);

    http.hold("messages");
    // The pause has doubled from 2 to 32 s. After a success the next poll follows within a second,
    // and its empty answer is not reported as a message.
    clock.advance(32s);
    http.answer("messages", "Hello");
    clock.advance(1s);
    http.answer("messages", "");
    EXPECT_EQ(messages, QStringList{"Hello"});
}

TEST(PersistenceManager, KeepsValuesForItsOwnerAloneWithoutBeingSaved) {
    const QTemporaryDir folder;
    PersistenceManager store(folder.path());
    // Nothing can be saved until the store has been opened, which the first getProperty() does.
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.getProperty("id").isValid());
    EXPECT_TRUE(store.save());

    store.setProperty("id", QString(""));
    // A second store on the same folder finds the value although save() was not called. It must
    // come back as an empty string, which is not the same as no value.
    EXPECT_EQ(PersistenceManager(folder.path()).getProperty("id").typeId(), QMetaType::QString);
    EXPECT_FALSE(QFile::permissions(folder.filePath("FXAppCache")) & (QFile::ReadGroup | QFile::ReadOther));
    store.clear();
    EXPECT_FALSE(PersistenceManager(folder.path()).getProperty("id").isValid());
}

TEST(PersistenceManager, ActsAsEmptyUntilItCanBeOpened) {
    const QTemporaryDir folder;
    ASSERT_TRUE(writeFile(folder.filePath("blocked"), "a file where the folder should be"));
    PersistenceManager store(folder.filePath("blocked"));
    // The folder cannot be created where a file is in the way, so the value is dropped and no
    // error is raised. Once the file is gone, the same object can load.
    store.setProperty("id", 1);
    EXPECT_FALSE(store.getProperty("id").isValid());
    QFile::remove(folder.filePath("blocked"));
    EXPECT_TRUE(store.load());
}

} // namespace
} // namespace kovra::testing
