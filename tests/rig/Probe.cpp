// A Qt plug-in through which the tour and the benchmark look into the real program, which so needs no test
// code of its own. It only observes. Each line that it reads from its socket gets one line of JSON back.
#include "display/Items.h"
#include "support/Finder.h"

#include <QGenericPlugin>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <chrono>

namespace kovra::testing {
namespace {

double nowInMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Lives inside the measured program. It finds the app's window through an event filter, counts its
// frames, and answers the rig's lines over a local socket on the same thread, so a blocked program
// also answers late.
class Probe : public QObject {
public:
    explicit Probe(const QString& socketName) {
        qGuiApp->installEventFilter(this);
        // The timer shares the GUI thread with the app, so a gap between beats shows how long that
        // thread was busy: with a 2 ms beat, 80 ms of work shows as a gap of about 80 ms.
        heartbeat.callOnTimeout([this] {
            longestStall = std::max(longestStall, nowInMs() - std::exchange(lastBeat, nowInMs()));
        });
        connect(&server, &QLocalServer::newConnection, this, [this] {
            QLocalSocket* socket = server.nextPendingConnection();
            connect(socket, &QIODevice::readyRead, this, [this, socket] {
                // One signal may bring several lines or half of one. Half a line stays in the
                // buffer until its end arrives.
                while (socket->canReadLine()) {
                    const QString line = QString::fromUtf8(socket->readLine()).chopped(1);
                    // Until a window has been shown the reply is an empty object, which a waiting
                    // caller reads as 0 frames.
                    const QJsonObject reply =
                        window ? answer(line.section(' ', 0, 0), line.section(' ', 1)) : QJsonObject();
                    socket->write(QJsonDocument(reply).toJson(QJsonDocument::Compact) + '\n');
                }
            });
        });
        // Plug-ins are made before the application can serve sockets.
        QMetaObject::invokeMethod(
            this, [this, socketName] { server.listen(socketName); }, Qt::QueuedConnection);
    }

protected:
    // The assignment inside the condition keeps the filter in place until a Show event belongs to
    // a Quick window. Returning false lets the event go on to its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !(window = qobject_cast<QQuickWindow*>(watched))) return false;
        qGuiApp->removeEventFilter(this);
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            if (frames++ == 0) firstFrameAt = nowInMs();
        });
        return false;
    }

private:
    QJsonObject answer(const QString& command, const QString& argument) {
        if (command == "shown") {
            const QQuickItem* item = findShown(*window, argument);
            if (!item) return {};
            return {{"text", textOf(item)},
                    {"loading", item->property("loadProgress").toInt() < 100},
                    {"focus", item->hasActiveFocus()}};
        }
        if (command == "point") {
            const auto point = findTapPoint(*window, argument);
            if (!point) return {};
            return {{"x", window->mapToGlobal(*point).x()}, {"y", window->mapToGlobal(*point).y()}};
        }
        if (command == "window")
            return {{"x", window->x()}, {"y", window->y()}, {"visible", window->isVisible()}};
        if (command == "picture") {
            const QImage picture = window->grabWindow();
            if (!argument.isEmpty() && !picture.save(argument)) return {};
            // Sent as text, since a JSON number read as a double cannot hold every 64-bit hash
            // exactly.
            return {{"hash", QString::number(qHashBits(picture.constBits(), picture.sizeInBytes()))}};
        }
        if (command == "watch-stalls") {
            longestStall = 0;
            // Without this the first beat would measure from lastBeat's initial 0 and report a
            // huge stall.
            lastBeat = nowInMs();
            heartbeat.start(2);
        }
        // Reached by "figures", by "watch-stalls" and by any unknown command.
        return {{"frames", frames}, {"firstFrameAt", firstFrameAt}, {"longestStall", longestStall}};
    }

    QLocalServer server;
    QQuickWindow* window = nullptr;
    int frames = 0;
    double firstFrameAt = 0;
    QTimer heartbeat;
    double lastBeat = 0;
    double longestStall = 0;
};

} // namespace

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject* create(const QString&, const QString&) override {
        return new Probe(qEnvironmentVariable("KOVRA_PROBE"));
    }
};

} // namespace kovra::testing

#include "Probe.moc"
