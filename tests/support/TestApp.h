#pragma once

#include "device/PackagedHttp.h"
#include "shell/intro.h"
#include "support/Doubles.h"
#include "support/Finder.h"
#include "support/Printing.h"
#include "support/Samples.h"

#include <QTemporaryDir>

namespace kovra::testing {

/// The whole app on its real display tree, with a manual clock and doubles for the world outside.
/// Input goes through the window as a user's does. Things are described as in Finder.h.
class TestApp {
public:
    explicit TestApp(QSize window = {480, 800}, const QString& packagedFolder = ":/packaged");

    /// Plays the splash, and waits until the wheel is at home.
    void start();
    void advance(Duration span);
    void advanceFrames(int count) { advance(Duration(1s) / settings.app.frameRate * count); }

    void press(QPointF point);
    void moveTo(QPointF point);
    void release();
    void tapAt(QPointF point);
    /// Fails the test unless a finger could hit it. No time passes.
    void tapNow(const QString& description);
    /// The same, and then lets whatever it started come to its end.
    void tap(const QString& description);
    void drag(QPointF from, QPointF to, int frames = 10);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void pressBack();
    void type(const QString& text);
    /// Puts the text into the field, in place of what it held.
    void fill(const QString& field, const QString& text);

    void turnWheelTo(const QString& entry);
    /// Turns the wheel so that the entry is at the top, and taps it.
    void openNow(const QString& entry);
    void open(const QString& entry);

    /// The topmost item that fits, on screen or not. Throws if there is none.
    QQuickItem* item(const QString& description);
    int count(const QString& description) {
        return static_cast<int>(findAll(display.window().contentItem(), description).size());
    }
    bool shown(const QString& description) { return findShown(display.window(), description) != nullptr; }
    bool says(const QString& text) { return shown(quoted(text)); }
    QString text(const QString& name) { return textOf(item(name)); }
    QString toast() { return count("Toast") ? text("Toast") : QString(); }
    bool spinning() { return count("SpinnerDialog") > 0; }
    QRectF place(const QString& description);

    /// What is on the display or listening beyond what belongs to home; empty if the app is cleanly at home.
    QString leftovers();

    QTemporaryDir folder;
    Settings settings = sampleSettings(folder.path());
    QDateTime localTime{{2015, 5, 5}, {9, 7, 3}, Qt::OffsetFromUTC, 3 * 3600};
    Clock clock;
    FakeHttp http{clock};
    PackagedHttp packaged;
    Display display;
    Outbox outbox{http};
    ClockWorker worker{clock};
    FakeCamera camera;
    FakePosition position;
    FakeBrowser browser;
    Services services{
        settings, display, packaged, outbox, worker, camera, position, browser, [this] { return localTime; }};
    std::optional<intro> app;
    int timesLeft = 0; ///< how often Back has asked to leave the app

private:
    QPoint finger;
    Subscription leaving = display.back.leaving.listen([this] { ++timesLeft; });
};

class AppTest : public ::testing::Test, public TestApp {
protected:
    using TestApp::TestApp;
    void SetUp() override { start(); }
};

} // namespace kovra::testing
