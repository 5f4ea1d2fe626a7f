#include "device/KeepAwake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>

#include <utility>

namespace kovra {
namespace {

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments) {
    const QString service = "org.freedesktop.ScreenSaver";
    auto message = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

KeepAwake::KeepAwake() {
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &KeepAwake::follow);
}

void KeepAwake::follow() {
    const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    if (!active && cookie) callScreenSaver("UnInhibit", {*std::exchange(cookie, std::nullopt)});
    if (!active || cookie || asking) return;

    asking = true;
    auto* call = new QDBusPendingCallWatcher(
        callScreenSaver("Inhibit", {QGuiApplication::applicationName(), QStringLiteral("In use")}), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        call->deleteLater();
        asking = false;
        const QDBusPendingReply<uint> reply = *call;
        if (reply.isError()) return;
        cookie = reply.value();
        follow(); // the app may have been left meanwhile
    });
}

} // namespace kovra
