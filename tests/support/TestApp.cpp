/*
 * Drives the app as a user would, through mouse and key events sent to its window, while time
 * passes only when a test advances the clock. Descriptions are resolved to points or items first,
 * and a missing one throws, which fails the test. Functions with "Now" in their name let no time
 * pass; their plain counterparts then wait until transitions are over. leftovers compares the
 * display and the listeners with what home should have.
 */
#include "support/TestApp.h"

#include <QGuiApplication>
#include <QTest>
#include <QtMath>

namespace kovra::testing {
namespace {

/// Longer than any transition, and shorter than a toast.
constexpr Duration settling = 1500ms;

} // namespace

TestApp::TestApp(QSize window, const QString& packagedFolder)
    : packaged(clock, packagedFolder, http), display(clock, window, 60) {
    // Answers the third server address of the sample settings, which ends in "probe", so that the
    // app finds a network.
    http.serve("probe", "");
    display.window().show();
    display.window().requestActivate();
    // This waits in real time, not on the manual clock.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&display.window()));
}

void TestApp::start() {
    // Built here rather than in the constructor, so a test can change settings, served answers or
    // doubles before the app starts.
    app.emplace(services);
    advance(2200ms);
}

void TestApp::advance(Duration span) {
    clock.advance(span);
    // Qt holds deleteLater back until control returns to an event loop, and none runs here.
    // Without this, items already given up would still be found in the tree.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestApp::press(QPointF point) {
    // Kept in whole pixels, so that release lifts the finger exactly where it last was.
    finger = point.toPoint();
    QTest::mousePress(&display.window(), Qt::LeftButton, {}, finger);
}

void TestApp::moveTo(QPointF point) {
    finger = point.toPoint();
    QTest::mouseMove(&display.window(), finger);
}

void TestApp::release() {
    QTest::mouseRelease(&display.window(), Qt::LeftButton, {}, finger);
}

void TestApp::tapAt(QPointF point) {
    press(point);
    release();
}

void TestApp::tapNow(const QString& description) {
    const auto point = findTapPoint(display.window(), description);
    if (!point) throw std::runtime_error("no finger could tap " + description.toStdString());
    tapAt(*point);
}

void TestApp::tap(const QString& description) {
    tapNow(description);
    advance(settling);
}

void TestApp::drag(QPointF from, QPointF to, int frames) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Multiplies before dividing: from 0 to 100 in 10 frames the stops are 10, 20 and so on to
        // 100, so the last move lands on `to`.
        moveTo(from + (to - from) * frame / frames);
        advanceFrames(1);
    }
    release();
}

void TestApp::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Sent straight to the window, so both events have been handled when this returns.
    for (const auto kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(kind, key, modifiers);
        QCoreApplication::sendEvent(&display.window(), &event);
    }
}

void TestApp::pressBack() {
    pressKey(Qt::Key_Back);
    advance(settling);
}

void TestApp::type(const QString& text) {
    for (const QChar letter : text) {
        // The letter travels as the event's text, so characters without a key of their own can be
        // typed too.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_unknown, {}, letter);
        QCoreApplication::sendEvent(&display.window(), &event);
    }
}

void TestApp::fill(const QString& field, const QString& text) {
    tapNow(field);
    // Selects the old text and deletes it, so that typing replaces it rather than adding to it.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_Delete);
    type(text);
}

void TestApp::turnWheelTo(const QString& entry) {
    QQuickItem* disc = item("sp");
    // Measured in the disc's own coordinates, which its present rotation doesn't affect, so
    // repeated calls give the same result.
    const QPointF centre = item(entry)->mapToItem(disc, item(entry)->boundingRect().center());
    // The angle runs clockwise from straight up. An entry at (100, 0) is at 90 degrees, so a
    // rotation of -90 brings it to the top. Entries outside the disc need no turning.
    if (disc->isAncestorOf(item(entry)))
        disc->setRotation(-qRadiansToDegrees(std::atan2(centre.x(), -centre.y())));
}

void TestApp::openNow(const QString& entry) {
    turnWheelTo(entry);
    tapNow(entry);
}

void TestApp::open(const QString& entry) {
    openNow(entry);
    advance(settling);
}

QQuickItem* TestApp::item(const QString& description) {
    const QList<QQuickItem*> found = findAll(display.window().contentItem(), description);
    if (found.isEmpty()) throw std::runtime_error("there is no " + description.toStdString());
    // findAll lists the bottom item first, so the last is the topmost.
    return found.back();
}

QRectF TestApp::place(const QString& description) {
    return item(description)->mapRectToItem(display.topLevel(), extentOf(item(description)));
}

QString TestApp::leftovers() {
    QStringList found;
    const QStringList home{"intro", "spin_btns", "header"};
    // Looks at direct children only, so a page left behind is reported once, by its outermost
    // item.
    for (const QQuickItem* layer :
         {display.topLevel(), item("spiner"), display.nativeLayer(), display.dialogLayer()})
        for (const QQuickItem* child : layer->childItems())
            if (!home.contains(child->objectName())) found << child->objectName();
    for (const PageKind& kind : pageKinds())
        if (!item(kind.entry)->isVisible()) found << QString("hidden ") + kind.entry;

    if (item("sp")->position() != QPointF(display.W - 140, display.H - 90) || !shown("_faq"))
        found << "wheel away";
    if (!shown("_logoani") || shown("header")) found << "logo or header out of place";
    // More than one means that a page or dialog did not take its handler away; none means that
    // home has lost its own.
    if (display.back.handlerCount() != 1)
        found << QString("%1 Back handlers").arg(display.back.handlerCount());
    // The tweens, the logo check and the Back check; and, until a page needs it, the network check.
    if (display.frames.stepped.listenerCount() > (app->menu()->ineedNet ? 3 : 4)) found << "frame checks";
    // The sum is above 0 as soon as one of the three is still in use.
    if (browser.openViews() + camera.captures + position.fix.listenerCount() > 0)
        found << "web view, camera or position";
    // Other requests may still be under way at home; only unfinished pictures count as left over.
    if (http.waiting(".jpg") > 0) found << "picture loads";
    return found.join(", ");
}

} // namespace kovra::testing
