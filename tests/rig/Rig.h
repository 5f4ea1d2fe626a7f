#pragma once

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPoint>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <functional>
#include <list>

namespace kovra::testing {

/// Polls until the condition holds. Throws, saying what it waited for, if it never does.
void waitUntil(const QString& what, const std::function<bool()>& condition);

/// The real program and the real demo server on a virtual display of their own, worked with real pointer
/// and key input. Things on the screen are described as in support/Finder.h.
class Rig {
public:
    explicit Rig(QSize window, const QString& content = KOVRA_SOURCE_DIR "/demo");
    ~Rig();

    // For the launches that follow.
    void setSetting(const QString& key, const QString& value);
    void setVariable(const QString& name, const QString& value) { environment.insert(name, value); }
    /// Runs another program beside the app, in its environment, for as long as the rig lasts.
    void startService(const QString& program, const QStringList& arguments);

    void launch(const QString& program = "kovra");
    void killApp();
    int awaitExit();
    /// A paused server accepts connections, but reads and answers nothing.
    void setServerPaused(bool paused);

    QJsonObject ask(const QString& command);
    bool shown(const QString& description) { return !ask("shown " + description).isEmpty(); }
    void await(const QString& description);
    void awaitGone(const QString& description);
    /// Waits until the picture on the screen has stopped changing.
    void awaitStillness();

    void tap(const QString& description);
    /// Positions are on the 480-wide canvas. The finger rests before it lifts, so nothing coasts far.
    void drag(const QList<QPoint>& path);
    void fill(const QString& field, const QString& text);
    void pressKey(const QString& key) { xdotool({"key", key}); }
    void turnWheelTo(const QString& entry);
    /// From home: turns the wheel until the entry is in reach, and taps it.
    void open(const QString& entry);
    void awaitHome();

    QString dataFile(const QString& name) const { return folder.filePath(name); }
    /// The fields of all that the server has received at a path.
    QList<QJsonObject> received(const QString& path) const;
    QString appOutput() const;
    qint64 appId() const { return app.processId(); }
    QString displayName() const { return environment.value("DISPLAY"); }

private:
    void xdotool(const QStringList& arguments);

    QSize window;
    QDeadlineTimer doubleTapOver;
    QTemporaryDir folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess screen;
    QProcess server;
    QProcess app;
    std::list<QProcess> services;
    QLocalSocket probe;
};

} // namespace kovra::testing
