/*
 * Checks the frame around the pages: the splash, the wheel and its touch handling, the arrival and
 * departure of pages, the Back keys and the network alert. Tests advance the clock in small steps
 * to catch states in the middle of a slide, then compare leftovers() with an empty text to prove
 * that the app is home again. The network flag that a page leaves behind and the monitor that goes
 * with it outlive the page, so later steps of a test depend on the entries opened earlier. The
 * parameterised test at the end leaves deep places by an announcement, by the alert and by the
 * header.
 */
#include "support/TestApp.h"

#include <QTest>
#include <QtMath>

namespace kovra::testing {
namespace {

using ShellTest = AppTest;

// Gives a point 200 px from the wheel's centre at (340, 710). As y grows downwards, angles run
// clockwise: 180 is (140, 710) and 270 is (340, 510).
QPointF onRim(qreal degrees) {
    return QPointF(340, 710) +
           200 * QPointF(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees)));
}

TEST(Launch, TheSplashGivesWayToTheWheelOnACanvasScaledFromTheWidth) {
    TestApp tall({360, 800});
    // Creates the app without waiting, so that the splash can still be seen.
    tall.app.emplace(tall.services);
    tall.advance(1s);
    EXPECT_EQ(tall.count("spin_btns"), 0);
    // The canvas is 480 wide, so a 360 px window has a scale of 0.75 and a canvas height of 800 /
    // 0.75, rounded to 1067. The expected positions below are in canvas units.
    EXPECT_EQ(tall.place("_loader").bottom(), 1067 - 75);
    tall.advance(1200ms);
    EXPECT_EQ(tall.item("_logoani")->y(), 1067 / 3.7);
    EXPECT_EQ(tall.item("_loader")->y(), 1067);
    // Mapping to the scene applies the scale, which turns (340, 977) into (255, 732.75).
    EXPECT_EQ(tall.item("sp")->mapToScene({}), QPointF(340, 977) * 0.75);
    EXPECT_EQ(tall.leftovers(), "");
}

TEST_F(ShellTest, TheWheelFollowsTheFingerAcrossTheAngleJumpThenCoastsAndOpensNothing) {
    // The finger goes from 160 to 280 degrees and so crosses 180, where an angle taken from atan2
    // jumps to -180. Unhandled, that would show up as a turn of hundreds of degrees in one frame.
    press(onRim(160));
    qreal before = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        moveTo(onRim(160 + 10 * frame));
        advanceFrames(1);
        // The exchange stores the present rotation and hands back the one from the frame before,
        // so the difference is the turn of this frame alone.
        EXPECT_NEAR(item("sp")->rotation() - std::exchange(before, item("sp")->rotation()), 7.5, 3);
    }
    release();
    advance(3s);
    // From the release on, the wheel coasts about 250 degrees further, and although the finger let
    // go over it, no page opens.
    EXPECT_NEAR(item("sp")->rotation() - before, 250, 8);
    EXPECT_EQ(leftovers(), "");
}

TEST_F(ShellTest, AHeldFingerBrakesTheWheel) {
    drag(onRim(200), onRim(280), 5);
    // The press lands while the wheel still coasts and is held. Within 15 frames the wheel stands,
    // and 30 more must not move it.
    press(onRim(270));
    advanceFrames(15);
    const qreal stopped = item("sp")->rotation();
    advanceFrames(30);
    EXPECT_NEAR(item("sp")->rotation(), stopped, 0.01);
}

TEST_F(ShellTest, ATremblingTouchIsATapButAMoveWithinAnEntryIsNot) {
    const QPoint entry = place("_about").center().toPoint();
    // The finger stays on the entry for the whole 20 px, so it is the distance and not the place
    // of release that rules out a tap.
    drag(entry, entry + QPoint(0, 20));
    advance(2s);
    EXPECT_EQ(count("about"), 0);

    QPointingDevice* screen = QTest::createTouchDevice();
    // QTest sends a touch sequence when its temporary object is destroyed at the end of the
    // statement. Three statements therefore deliver press, move and release as separate events.
    QTest::touchEvent(&display.window(), screen).press(0, entry);
    QTest::touchEvent(&display.window(), screen).move(0, entry + QPoint(2, 2));
    QTest::touchEvent(&display.window(), screen).release(0, entry + QPoint(2, 2));
    EXPECT_EQ(count("about"), 1);
}

TEST_F(ShellTest, PagesArriveOnTime) {
    // Brackets the arrival: 40 ms before the given time the page is still to the right, and 20 ms
    // after it the page stands at 0. For 1000 ms the two looks are at 960 and 1020.
    const auto expectArrival = [this](const char* entry, const char* page, Duration time) {
        openNow(entry);
        advance(time - 40ms);
        EXPECT_GT(item(page)->x(), 0) << page;
        advance(60ms);
        EXPECT_EQ(item(page)->x(), 0) << page;
    };
    expectArrival("_about", "about", 1000ms);
    // When the first page arrives the wheel has already moved down to its parked place at (240,
    // 880), but its entries are not back yet.
    EXPECT_FALSE(shown("_about"));
    EXPECT_EQ(item("sp")->position(), QPointF(240, 880));
    EXPECT_EQ(item("rt")->position(), QPointF(245, 885));
    // The wheel is parked already, so the second page needs half the time of the first. By its
    // arrival the page it replaces has been removed.
    expectArrival("_faq", "faq", 500ms);
    EXPECT_TRUE(shown("_about") && shown("_faq"));
    EXPECT_EQ(count("about"), 0);
    tap("header");
    expectArrival("_pro", "Pro", 800ms);
}

TEST_F(ShellTest, TouchingAPageHidesTheWheelUntil700MsAfterTheRelease) {
    open("_about");
    press({240, 300});
    advance(2s);
    // 800 is the bottom edge of the canvas, so the entries are out of sight for as long as the
    // finger rests on the page.
    EXPECT_EQ(item("spin_btns")->y(), 800);
    release();
    // Still hidden 10 ms before the pause is over. The next 340 ms cover the rest of the pause and
    // the way back up.
    advance(690ms);
    EXPECT_EQ(item("spin_btns")->y(), 800);
    advance(340ms);
    EXPECT_TRUE(shown("_faq"));
}

TEST_F(ShellTest, EveryKindOfBackLeadsHomeAndThenOutOfTheApp) {
    for (const Action& back : std::initializer_list<Action>{
             [this] { pressKey(Qt::Key_Escape); }, [this] { pressKey(Qt::Key_Left, Qt::AltModifier); },
             [this] { QTest::mouseClick(&display.window(), Qt::BackButton); }}) {
        open("_about");
        // The arrow without Alt is no Back and must leave the page open.
        pressKey(Qt::Key_Left);
        advance(1s);
        EXPECT_TRUE(shown("about"));
        back();
        advance(1500ms);
        EXPECT_EQ(leftovers(), "");
    }
    // Three times Back closed a page and the app was never left. With no page open the next Back
    // leaves it.
    EXPECT_EQ(timesLeft, 0);
    pressBack();
    EXPECT_EQ(timesLeft, 1);
}

TEST_F(ShellTest, OpeningAPageOnTheWayHomeLeavesTheWheelParkedAndBackAlive) {
    // The gaps put the second opening at different moments of the way home. In each case one page
    // remains, the wheel ends parked and Back still works.
    for (const Duration gap : {100ms, 400ms, 1000ms}) {
        open("_about");
        pressKey(Qt::Key_Back);
        advance(gap);
        open("_about");
        EXPECT_EQ(count("about"), 1);
        EXPECT_EQ(item("sp")->y(), 880);
        EXPECT_FALSE(shown("_logoani"));
        pressBack();
        EXPECT_EQ(leftovers(), "");
    }
}

TEST_F(ShellTest, HastyOpeningsLeaveNothingBehind) {
    // The entries follow one another without waiting, so earlier pages are still there when the
    // next one is added. A single Back has to clear them all.
    openNow("_contact");
    openNow("_faq");
    advanceFrames(1);
    openNow("grievance");
    EXPECT_EQ(item("spiner")->childItems().size(), 4) << "the header and three pages";
    pressBack();
    EXPECT_EQ(leftovers(), "");
}

TEST_F(ShellTest, ADoubleTapOpensOnePageThoughTheWheelMovesUnderIt) {
    for (const Duration gap : {0ms, 150ms, 250ms}) {
        // The centre is taken before the first tap, because the entry moves away afterwards while
        // the second tap still goes to the old place. The two children expected below are the
        // header and one page.
        const QPointF entry = place("kv_calssified").center();
        tapAt(entry);
        advance(gap);
        tapAt(entry);
        EXPECT_EQ(item("spiner")->childItems().size(), 2);
        pressBack();
    }
}

TEST_F(ShellTest, EachPageTreatsTheNetworkFlagInItsOwnWay) {
    http.script = [](const Request& request) {
        return std::pair{Duration{}, Response{true, 200, soundAnswer(request, 1, 1)}};
    };
    // For each entry: the flag while its page is open, then the flag after it is closed. The order
    // counts, because the flag persists: _pro follows a page that leaves it set and so has to
    // clear it itself.
    for (const auto& [entry, whileOpen, afterwards] : {std::tuple{"_about", false, false},
                                                       {"_news", true, false},
                                                       {"_gallery", true, false},
                                                       {"_survey", true, false},
                                                       {"kv_announcements", true, false},
                                                       {"_contact", true, true},
                                                       {"_faq", true, true},
                                                       {"_kovraPlus", true, true},
                                                       {"_pro", false, false},
                                                       {"grievance", true, true},
                                                       {"kv_calssified", true, true}}) {
        open(entry);
        EXPECT_EQ(app->menu()->ineedNet, whileOpen) << entry;
        tap("header");
        EXPECT_EQ(app->menu()->ineedNet, afterwards) << entry;
        EXPECT_EQ(leftovers(), "") << entry;
    }
}

TEST_F(ShellTest, TheNetworkAlertShowsOnceInsistsAndLeadsHome) {
    open("_about");
    EXPECT_TRUE(http.sent("probe").empty());

    http.refuse("probe");
    open("_news");
    // Long enough for several probes to be refused, yet there is one alert.
    advance(11s);
    EXPECT_EQ(count(quoted("Network not available")), 1);
    // Back does not dismiss the alert while the network is down, so the ok button is still there
    // to be tapped, and it leads home.
    pressBack();
    tap(quoted("ok"));
    advance(11s);
    EXPECT_EQ(leftovers(), "") << "an unchanged network is not reported again";

    http.serve("probe", "");
    open("_contact");
    const auto probes = http.sent("probe").size();
    advance(10s);
    // Two probes in 10 s are the work of one monitor. Had the one started by the news page gone
    // on, there would be more.
    EXPECT_EQ(http.sent("probe").size(), probes + 2) << "the replaced monitor has stopped";
    pressBack();
    http.refuse("probe");
    // The contact page leaves the flag set when it closes, so the monitor goes on at home and
    // reports the next failure there.
    advance(5s);
    EXPECT_TRUE(says("Network not available"));
}

TEST_F(ShellTest, OnceTheNetworkIsBackTheBackKeyClosesTheAlertAndKeepsTheForm) {
    open("grievance");
    fill("_det", "The lift is stuck");
    http.refuse("probe");
    advance(6s);
    ASSERT_TRUE(says("Network not available"));

    http.serve("probe", "");
    advance(6s);
    // The network answers again, so Back may now close the alert. It closes nothing else, and the
    // text typed into the form survives.
    pressBack();
    advance(3s);
    EXPECT_FALSE(says("Network not available"));
    EXPECT_TRUE(says("The lift is stuck"));
}

/// Leaves the app at one of its deepest places, by each road that works from there.
class LeavingTest : public AppTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The script has to be in place before start(), so that the first requests are answered too.
    // It reads the two members at each request, which lets a test change the server's behaviour
    // halfway.
    void SetUp() override {
        http.script = [this](const Request& request) {
            const bool answers = online || !request.url.path().endsWith("probe");
            return std::pair{Duration{}, answers ? Response{true, 200, soundAnswer(request, 4, announcements)}
                                                 : Response{}};
        };
        start();
        // This page leaves the network flag set when it is closed, so the monitor keeps running
        // whichever path is taken afterwards.
        open("kv_calssified"); // starts the network monitor
        tap("header");
    }
    // The first word of the parameter is the menu entry and the others are tapped in turn, each
    // after 500 ms. The fix at the end lets the path that stops at a map get its directions.
    void descend() {
        QStringList path = QString(GetParam()).split(' ');
        open(path.takeFirst());
        for (const QString& step : path) {
            advance(500ms);
            tap(step);
        }
        position.fix.fire({});
    }

    int announcements = 3;
    bool online = true;
};

TEST_P(LeavingTest, NothingStaysBehind) {
    descend();
    // From now on the script reports one announcement more than before, which makes the app show
    // it over the open place.
    ++announcements;
    advance(4s);
    EXPECT_TRUE(shown("announcement"));
    pressBack();
    EXPECT_EQ(leftovers(), "") << "after an announcement";

    descend();
    // Probes are refused for 5 s, long enough for the alert. The network returns before ok is
    // tapped, so no second alert can disturb the check or the next descent.
    online = false;
    advance(5s);
    online = true;
    tap(quoted("ok"));
    EXPECT_EQ(leftovers(), "") << "after the network alert";

    descend();
    // Some places cover the header. There this road does not exist, and the test is complete with
    // the first two.
    if (!findTapPoint(display.window(), "header")) return;
    tap("header");
    EXPECT_EQ(leftovers(), "") << "after a tap on the header";
}

// A path is written as the taps a user makes, separated by spaces, beginning with the menu entry.
INSTANTIATE_TEST_SUITE_P(From, LeavingTest,
                         ::testing::Values("_pro _comp 1", "_pro _ourPro", "_news 1", "_gallery 1",
                                           "_kovraPlus _hk gotocon", "kv_calssified a_btn classif_cnt",
                                           "kv_calssified a_btn _add _cate", "_contact fb",
                                           "_contact _email _cate", "grievance _pic1",
                                           "_survey a _next a _next"));

} // namespace
} // namespace kovra::testing
