// The yardstick for the app's launch: a Qt Quick window with nothing in it.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[]) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 480; height: 800; visible: true }");
    return QGuiApplication::exec();
}
