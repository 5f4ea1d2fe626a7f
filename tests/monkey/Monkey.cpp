// Throws random input at the whole app while the world around it misbehaves. It is meant to run under the
// sanitizers. MONKEY_SEEDS ("1 2 3") and MONKEY_EVENTS (per seed) choose a longer or a particular run.
#include "device/Files.h"
#include "support/TestApp.h"

#include <QCoreApplication>

#include <random>

// Qt's own text field loses a copy of a press if it is destroyed while it is held.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6QuickTemplates2";
}

namespace kovra::testing {
namespace {

class Monkey : public TestApp {
public:
    explicit Monkey(unsigned seed) : TestApp(seed % 2 ? QSize(480, 800) : QSize(360, 800)), random(seed) {
        settings.device.manufacturer = "android";
        EXPECT_TRUE(writeFile(folder.filePath("photo"), samplePicture({64, 48}, 6)));
        EXPECT_TRUE(writeFile(settings.app.privateDir + "/Kv_notification/local_notification.xml", "<n/>"));
        http.script = [this](const Request& request) { return serve(request); };
        start();
    }

    void burst(int events) {
        stormy = true;
        for (int event = 0; event < events; ++event) {
            act();
            advance(chance(60) ? upTo(40) * 1ms : upTo(1200) * 1ms);
            // Back at home would have ended the program; going on stands for its next start.
            if (std::exchange(timesLeft, 0) > 0 && app->menu()->logoani == 1) tapEntry();
        }
        stormy = false;
    }

    /// Lets every request end, answers every alert, and goes home as a user would.
    void goHome() {
        advance(35s);
        for (int tries = 0; tries < 12 && (app->menu()->logoani == 0 || count("QuestionDialog") > 0);
             ++tries) {
            says("ok") ? tap(quoted("ok")) : pressBack();
            advance(5s);
        }
        ASSERT_EQ(timesLeft, 0) << "Back left the app from a page";
        // The monkey may have used up the one Back that leaves. A visit to a page brings that back, and ends
        // the network check, so that the frame checks can be counted exactly.
        ASSERT_EQ(leftovers().remove("0 Back handlers"), "");
        open("kv_calssified");
        pressBack();
        ASSERT_EQ(leftovers(), "");
        ASSERT_TRUE(outbox.empty());
        pressBack();
        ASSERT_EQ(std::exchange(timesLeft, 0), 1);
        QCoreApplication::processEvents();
    }

    QMap<QString, int> sends;

private:
    int upTo(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
    bool chance(int percent) { return upTo(100) < percent; }
    QPointF anywhere() {
        return {1.0 + upTo(display.window().width() - 1), 1.0 + upTo(display.window().height() - 1)};
    }

    std::pair<Duration, Response> serve(const Request& request) {
        if (request.lane == Lane::Send) ++sends[request.url.path()];
        QByteArray body = soundAnswer(request, 1 + upTo(7), announcements);
        if (!stormy) return {10ms, {true, 200, body}};

        // Trouble with the polls sends the app home or to the announcements, so it is kept rarer.
        const bool background = request.lane == Lane::Poll || request.lane == Lane::Service;
        switch (upTo(background ? 300 : 24)) {
        case 0: return {upTo(2000) * 1ms, {}};
        case 1: return {upTo(2000) * 1ms, {false, 500, {}}};
        case 2: return {upTo(30) * 1s, {true, 200, body}};
        case 3: body.truncate(upTo(static_cast<int>(body.size()))); break;
        case 4:
            for (int i = 0; i < 3; ++i)
                body[upTo(static_cast<int>(body.size()))] = "<>|&=%\xff"[upTo(7)];
            break;
        default: break;
        }
        return {upTo(300) * 1ms, {true, 200, body}};
    }

    void act() {
        const int roll = upTo(100);
        if (roll < 48) return tapSomething();
        if (roll < 58) return tapAt(anywhere());
        if (roll < 68) return drag(anywhere(), anywhere(), 1 + upTo(6));
        if (roll < 73) return pressKey(Qt::Key_Back);
        if (roll < 77) return tapEntry();
        if (roll < 81) return chance(70) ? type("x&é 5") : pressKey(Qt::Key_Return);
        if (roll < 90) return fillForm();
        if (roll < 92) return interruptTouch();
        if (roll < 99) return deviceAnswers();
        if (chance(30)) announcements = upTo(6);
    }

    /// Blind taps would seldom get deep, so most go to a button of the page or dialog that is in front.
    void tapSomething() {
        QList<QPoint> targets;
        const std::function<void(QQuickItem*)> gather = [&](QQuickItem* item) {
            if (!item->isVisible() || !item->isEnabled() || item->objectName() == "spin_btns" ||
                item->objectName() == "header")
                return;
            const QPoint middle = item->mapToScene(item->boundingRect().center()).toPoint();
            const bool button = item->property("pressed").isValid() || item->inherits("QQuickAbstractButton");
            if (button && QRect({1, 1}, display.window().size() - QSize(1, 1)).contains(middle))
                targets << middle;
            for (QQuickItem* child : item->childItems())
                gather(child);
        };
        gather(count("QuestionDialog") > 0 ? display.dialogLayer() : display.topLevel());
        if (targets.isEmpty()) return app->menu()->logoani == 1 ? tapEntry() : tapAt(anywhere());
        const QPoint target = targets[upTo(static_cast<int>(targets.size()))];
        for (int taps = chance(15) ? 2 : 1; taps > 0; --taps)
            tapAt(target);
    }

    void tapEntry() {
        const QString entry = pageKinds()[upTo(static_cast<int>(pageKinds().size()))].entry;
        turnWheelTo(entry);
        if (const auto point = findTapPoint(display.window(), entry)) tapAt(*point);
    }

    void fillForm() {
        for (QQuickItem* field : display.nativeLayer()->childItems())
            setText(field, field->property("digitsOnly").toBool() ? "5550100" : "an@ex.org");
    }

    /// Time passes, and Back may come, while the finger is down.
    void interruptTouch() {
        press(anywhere());
        if (chance(50)) pressKey(Qt::Key_Back);
        advance(upTo(1500) * 1ms);
        if (chance(50)) moveTo(anywhere());
        release();
    }

    void deviceAnswers() {
        browser.progress.fire(static_cast<Browser::Progress>(upTo(3)));
        position.fix.fire({1, 2});
        if (camera.captures == 0) return;
        const Camera::Outcomes outcomes = camera.outcomes;
        chance(70) ? outcomes.taken(folder.filePath(chance(80) ? "photo" : "missing")) : outcomes.cancelled();
    }

    std::mt19937 random;
    bool stormy = false;
    int announcements = 0;
};

TEST(Monkey, LeavesNothingBehind) {
    constexpr int burstLength = 100;
    const int events = qEnvironmentVariable("MONKEY_EVENTS", "2500").toInt();
    for (const QString& seed : qEnvironmentVariable("MONKEY_SEEDS", "1 2 3 4").split(' ')) {
        std::cout << "seed " << seed.toStdString() << std::endl; // first, since a sanitizer ends the process
        Monkey monkey(seed.toUInt());
        for (int done = 0; done < events; done += burstLength) {
            SCOPED_TRACE("seed " + seed.toStdString() + ", from event " + std::to_string(done));
            monkey.burst(burstLength);
            monkey.goHome();
            if (HasFailure()) return;
        }
        std::cout << "  sent " << QDebug::toString(monkey.sends).toStdString() << '\n';
    }
}

} // namespace
} // namespace kovra::testing
