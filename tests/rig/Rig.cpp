/*
 * Runs a built program on its own virtual display beside a demo server, and drives it from outside
 * as a user would. Input goes through xdotool, while state is read through the probe inside the
 * program. Steps that depend on the screen poll with waitUntil, which throws when its time runs
 * out. The constructor starts the display and the server for all launches; launch must come before
 * any question, tap or drag, since it connects the probe.
 */
#include "rig/Rig.h"

#include "device/Files.h"

#include <QJsonDocument>
#include <QSettings>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace kovra::testing {
namespace {

constexpr int patienceMs = 45'000;

} // namespace

// Checks before the first sleep, so a condition that already holds costs no delay. The deadline is
// looked at only between checks, and a slow condition can overrun it.
void waitUntil(const QString& what, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(patienceMs);
    while (!condition()) {
        if (deadline.hasExpired()) throw std::runtime_error("gave up waiting for " + what.toStdString());
        QThread::msleep(25);
    }
}

Rig::Rig(QSize window, const QString& content) : window(window) {
    screen.start("Xvfb", {"-displayfd", "1", "-screen", "0", "600x900x24", "-nolisten", "tcp", "-noreset"});
    // With -displayfd 1 Xvfb writes its display number to standard output once it is ready; a line
    // of "99" becomes DISPLAY ":99".
    waitUntil("the virtual display", [this] { return screen.waitForReadyRead(100), screen.canReadLine(); });
    environment.insert("DISPLAY", ':' + screen.readLine().trimmed());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_PLUGIN_PATH", KOVRA_BUILD_DIR "/plugins");
    environment.insert("QT_QPA_GENERIC_PLUGINS", "probe");
    environment.insert("KOVRA_PROBE", dataFile("probe"));
    environment.insert("LANG", "C.UTF-8");
    for (const char* place : {"XDG_RUNTIME_DIR", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        environment.insert(place, folder.path());
    if (geteuid() == 0) environment.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");

    server.setStandardOutputFile(QProcess::nullDevice());
    server.start(KOVRA_BUILD_DIR "/kovra-demo", {"--content", content, "--data", folder.path()});
    // The settings file is taken as the sign that the server is up, and setSetting must not write
    // to it sooner.
    waitUntil("the demo server", [this] { return QFile::exists(dataFile("settings.ini")); });
    setSetting("app/window", QString("%1x%2").arg(window.width()).arg(window.height()));
}

Rig::~Rig() {
    // A stopped process would not act on the terminate request, so the server is resumed first.
    setServerPaused(false);
    for (QProcess* process : {&app, &server, &screen}) {
        process->terminate();
        process->waitForFinished();
    }
    for (QProcess& service : services) {
        service.terminate();
        service.waitForFinished();
    }
}

void Rig::setSetting(const QString& key, const QString& value) {
    QSettings(dataFile("settings.ini"), QSettings::IniFormat).setValue(key, value);
}

void Rig::startService(const QString& program, const QStringList& arguments) {
    QProcess& service = services.emplace_back();
    service.setProcessEnvironment(environment);
    service.start(program, arguments);
}

void Rig::launch(const QString& program) {
    // A socket file left by a killed program would be in the way of the new probe's listen call.
    QFile::remove(dataFile("probe"));
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.setStandardOutputFile(dataFile("app.log"), QIODevice::Append);
    app.start(KOVRA_BUILD_DIR "/" + program, {"--settings", dataFile("settings.ini")});
    waitUntil("the program to start", [this] {
        probe.abort();
        probe.connectToServer(dataFile("probe"));
        return probe.waitForConnected(100);
    });
}

void Rig::killApp() {
    app.kill();
    app.waitForFinished();
}

void Rig::setServerPaused(bool paused) {
    if (server.processId() > 0) kill(static_cast<pid_t>(server.processId()), paused ? SIGSTOP : SIGCONT);
}

// The result -1 stands for a crash and for a program still running after 45 seconds.
int Rig::awaitExit() {
    return app.waitForFinished(patienceMs) && app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
}

// One line out and one line back keeps replies matched to commands, so no caller may leave an
// answer unread.
QJsonObject Rig::ask(const QString& command) {
    probe.write(command.toUtf8() + '\n');
    while (!probe.canReadLine())
        if (!probe.waitForReadyRead(patienceMs))
            throw std::runtime_error("the program is gone:\n" + appOutput().toStdString());
    return QJsonDocument::fromJson(probe.readLine()).object();
}

void Rig::await(const QString& description) {
    waitUntil(description, [&] { return shown(description); });
}

void Rig::awaitGone(const QString& description) {
    waitUntil(description + " to go", [&] { return !shown(description); });
}

void Rig::awaitStillness() {
    QJsonObject last;
    int unchanged = 0;
    waitUntil("the screen to stand still", [&] {
        QThread::msleep(50);
        const QJsonObject picture = ask("picture");
        // Two matches in a row mean three equal pictures, at least 50 ms apart; any change starts
        // the count again.
        unchanged = picture == std::exchange(last, picture) ? unchanged + 1 : 0;
        return unchanged >= 2;
    });
}

void Rig::tap(const QString& description) {
    QJsonObject point;
    waitUntil(description + " to come to rest within reach", [&] {
        QThread::msleep(50);
        // The point must be the same in two answers at least 50 ms apart, so a moving item is not
        // tapped. The wait for doubleTapOver keeps taps at least 600 ms apart, so that two do not
        // pass for a double tap.
        const QJsonObject before = std::exchange(point, ask("point " + description));
        return !point.isEmpty() && point == before && doubleTapOver.hasExpired();
    });
    xdotool({"mousemove", QString::number(point["x"].toInt()), QString::number(point["y"].toInt()), "click",
             "1"});
    doubleTapOver.setRemainingTime(600);
}

void Rig::drag(const QList<QPoint>& path) {
    const QJsonObject corner = ask("window");
    QStringList steps;
    for (const QPoint& point : path) {
        // Paths are written for a window 480 wide and scaled by width on both axes: in a window
        // 360 wide, 240 becomes 180.
        const QPoint onScreen =
            QPoint(corner["x"].toInt(), corner["y"].toInt()) + point * (window.width() / 480.0);
        steps << "mousemove" << QString::number(onScreen.x()) << QString::number(onScreen.y());
        if (&point == &path.front())
            steps << "mousedown"
                  << "1";
        steps << "sleep"
              << "0.04";
    }
    // The quarter second at the last point leaves the pointer at rest before the button is
    // released.
    xdotool(steps << "sleep"
                  << "0.25"
                  << "mouseup"
                  << "1");
}

void Rig::fill(const QString& field, const QString& text) {
    tap(field);
    waitUntil(field + " to take the focus", [&] { return ask("shown " + field)["focus"].toBool(); });
    xdotool({"type", "--delay", "4", "--", text});
    // Compares the whole text, so the field has to be empty beforehand.
    waitUntil(field + " to hold its text", [&] { return ask("shown " + field)["text"] == text; });
}

void Rig::open(const QString& entry) {
    awaitHome();
    turnWheelTo(entry);
    tap(entry);
}

void Rig::turnWheelTo(const QString& entry) {
    // Undoes the scaling in drag: for 360 by 800 the height is 1066 in drag's units, which gives
    // 976, and for 480 by 800 the result is 710.
    const int centreY = 480 * window.height() / window.width() - 90;
    waitUntil(entry + " to come round", [&] {
        awaitStillness();
        if (!ask("point " + entry).isEmpty()) return true;
        drag({{450, centreY - 150}, {340, centreY - 185}, {220, centreY - 140}, {160, centreY - 40}});
        return false;
    });
}

void Rig::awaitHome() {
    await("_faq");
    await("_logoani");
}

QList<QJsonObject> Rig::received(const QString& path) const {
    QList<QJsonObject> submissions;
    for (const QByteArray& line : readFile(dataFile("received.jsonl")).value_or("").split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        if (entry["path"] == path) submissions << entry["values"].toObject();
    }
    return submissions;
}

QString Rig::appOutput() const {
    return readFile(dataFile("app.log")).value_or("");
}

void Rig::xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished() || tool.exitCode() != 0) throw std::runtime_error("xdotool failed");
}

} // namespace kovra::testing
