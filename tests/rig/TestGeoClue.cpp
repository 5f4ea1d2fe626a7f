// Stands in for the GeoClue service, with a GPS receiver as its only source. Whenever it is started, it
// reads the file named on its command line: "latitude,longitude", or "refuse".
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMetaType>
#include <QDateTime>
#include <QFile>
#include <QTimer>

struct Timestamp {
    quint64 seconds = 0;
    quint64 microseconds = 0;
};
Q_DECLARE_METATYPE(Timestamp)

QDBusArgument& operator<<(QDBusArgument& wire, const Timestamp& time) {
    // The begin and end calls make the two numbers one D-Bus structure, (tt); without them they
    // would go out as two separate values.
    wire.beginStructure();
    wire << time.seconds << time.microseconds;
    wire.endStructure();
    return wire;
}

// qDBusRegisterMetaType needs both operators to compile. Timestamps are only sent from here, so
// this one leaves the value unread.
const QDBusArgument& operator>>(const QDBusArgument& wire, Timestamp&) {
    return wire;
}

namespace {

constexpr auto clientPath = "/org/freedesktop/GeoClue2/Client/1";
constexpr auto locationPath = "/org/freedesktop/GeoClue2/Client/1/Location/0";
// The level that Manager offers, and the one a client must request before Start yields a fix.
constexpr uint exact = 8;

class Location : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.GeoClue2.Location")
    Q_PROPERTY(double Latitude MEMBER latitude)
    Q_PROPERTY(double Longitude MEMBER longitude)
    Q_PROPERTY(Timestamp Timestamp READ timestamp)

public:
    // Whole seconds only; microseconds keeps its default of 0.
    Timestamp timestamp() const { return {static_cast<quint64>(taken.toSecsSinceEpoch())}; }

    double latitude = 0;
    double longitude = 0;
    QDateTime taken;
};

class Client : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.GeoClue2.Client")
    Q_PROPERTY(QDBusObjectPath Location MEMBER current)
    Q_PROPERTY(uint RequestedAccuracyLevel MEMBER accuracy)

public:
    Location location;

public slots:
    /// As in the real service, `Location` is the fix of the last start until the receiver has a new one.
    void Start() {
        // Read anew at each start, so a changed file takes effect at the next Start without
        // restarting the service. The path must be given as the first argument.
        QFile file(QCoreApplication::arguments().at(1));
        const QByteArrayList place =
            file.open(QIODevice::ReadOnly) ? file.readAll().split(',') : QByteArrayList();
        // "refuse" has no comma and splits into one part, so it ends here, as does a file that
        // can't be opened. "51.5,25.3" gives two parts and passes.
        if (place.size() < 2) return sendErrorReply(QDBusError::AccessDenied);
        // With another accuracy the call still succeeds, but no fix ever follows, as with a GPS
        // receiver that is not asked for.
        if (accuracy != exact) return;
        // Start returns first and the fix comes a second later, so `place` is captured by value to
        // outlive this call.
        QTimer::singleShot(1000, this, [this, place] {
            location.latitude = place[0].toDouble();
            location.longitude = place[1].toDouble();
            location.taken = QDateTime::currentDateTimeUtc();
            // The assignment inside the argument list happens before the signal goes out, so a
            // listener that reads `Location` in response already finds the new path.
            emit LocationUpdated(QDBusObjectPath("/"), current = QDBusObjectPath(locationPath));
        });
    }
    void Stop() {}

signals:
    void LocationUpdated(QDBusObjectPath before, QDBusObjectPath now);

private:
    // A D-Bus object path can't be empty, so "/" means that there has been no fix yet.
    QDBusObjectPath current{"/"};
    uint accuracy = 0;
};

class Manager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.GeoClue2.Manager")
    Q_PROPERTY(uint AvailableAccuracyLevel READ accuracy)

public:
    uint accuracy() const { return exact; }

public slots:
    // Each caller gets the same client, and so shares its accuracy and its last fix.
    QDBusObjectPath GetClient() const { return QDBusObjectPath(clientPath); }
};

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    // Has to come before the bus reads the Timestamp property, which QtDBus can't send for an
    // unregistered type.
    qDBusRegisterMetaType<Timestamp>();
    Manager manager;
    Client client;
    QDBusConnection bus = QDBusConnection::systemBus();
    bus.registerObject("/org/freedesktop/GeoClue2/Manager", &manager, QDBusConnection::ExportAllContents);
    bus.registerObject(clientPath, &client, QDBusConnection::ExportAllContents);
    bus.registerObject(locationPath, &client.location, QDBusConnection::ExportAllContents);
    // The name is claimed last, so that whoever sees it appear finds the objects in place. If it
    // can't be claimed, the program exits with 1.
    return bus.registerService("org.freedesktop.GeoClue2") ? QCoreApplication::exec() : 1;
}

#include "TestGeoClue.moc"
