/*
 * Runs a Google Test program under a Qt GUI application without a real screen, and turns Qt's
 * warnings into test failures, apart from two known messages about the machine and those of Qt's
 * image readers.
 */
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

/// Any warning, from QML or from Qt, fails the test that caused it.
void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool aboutThisMachine =
        message.contains("XDG_RUNTIME_DIR") || message.contains("This plugin does not support");
    const bool aboutDamagedPicture = QByteArray(context.category).startsWith("qt.gui.imageio");
    if (type != QtDebugMsg && type != QtInfoMsg && !aboutThisMachine && !aboutDamagedPicture)
        ADD_FAILURE() << message.toStdString();
}

} // namespace

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    // Qt reads these while it starts up, so they are set before the application object exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnWarning);
    const int result = RUN_ALL_TESTS();
    qInstallMessageHandler(nullptr);
    return result;
}
