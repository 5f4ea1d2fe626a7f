/*
 * Checks the command line, reads the settings, builds the services and runs Qt's event loop.
 * `main` deals with everything that can fail before there is a window; `run` owns the services as
 * local variables, each built after those it refers to, and so destroyed before them. Closing the
 * window does not end the program by itself: it exits once the outbox is empty.
 */
#include "device/ClockDriver.h"
#include "device/KeepAwake.h"
#include "device/NetworkHttp.h"
#include "device/PackagedHttp.h"
#include "display/ViewfinderCamera.h"
#include "shell/intro.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QScreen>

#include <iostream>

namespace kovra {
namespace {

constexpr int badUsage = 2;
constexpr auto usage = R"(Usage: kovra --settings FILE

Kovra's app for its customers and tenants.

  --settings FILE  the INI file that names the servers; demo/settings.ini shows every key
  -h, --help       show this text

The mouse is a finger. Escape, Alt+Left and the mouse's back button are the Back key.
)";

QSize windowSize(const Settings& settings) {
    const QSize usual(480, 800);
    const QMargins titleBar(0, 48, 0, 0); // its true height is only known once the window is shown
    const QSize room = QGuiApplication::primaryScreen()->availableSize().shrunkBy(titleBar);
    // A size from the settings is taken as it is. Otherwise 480x800 is shrunk to fit, in its own
    // proportions: with room for 1366x720 the bound is 480x720 and the window becomes 432x720.
    // Without `boundedTo` a large screen would enlarge it.
    return settings.app.window.value_or(usual.scaled(usual.boundedTo(room), Qt::KeepAspectRatio));
}

std::unique_ptr<Camera> makeCamera(const Settings& settings, Display& display) {
    // A file named in the settings takes the place of the device's camera.
    if (settings.device.cameraFile.isEmpty()) return std::make_unique<ViewfinderCamera>(display);
    return std::make_unique<FileCamera>(display.clock, settings.device.cameraFile);
}

std::unique_ptr<PositionSource> makePosition(const Settings& settings, Clock& clock) {
    if (!settings.device.latitude) return std::make_unique<SystemPosition>();
    return std::make_unique<FixedPosition>(clock,
                                           Coordinate{*settings.device.latitude, *settings.device.longitude});
}

int run(const Settings& settings) {
    // The order of these declarations matters, as later objects keep using the earlier ones until
    // they are destroyed.
    Clock clock;
    NetworkHttp network(clock);
    PackagedHttp http(clock, ":/packaged", network);
    Display display(clock, windowSize(settings), settings.app.frameRate);
    Outbox outbox(http);
    ThreadWorker worker;
    WebViewBrowser browser(display);
    const auto camera = makeCamera(settings, display);
    const auto position = makePosition(settings, clock);
    const KeepAwake keepAwake;

    Services services{
        settings, display, http, outbox, worker, *camera, *position, browser, QDateTime::currentDateTime};
    const intro app(services);

    // The window goes at once, but the program stays until all that the user sent is out of its hands.
    QQuickWindow& window = display.window();
    // Declared out here because the subscription has to outlive the handler that sets it.
    Subscription lastSend;
    // Back closes the window, and so takes the same way out as the window's own close button.
    const Subscription leaving = display.back.leaving.listen([&window] { window.close(); });
    // Otherwise Qt would quit as the window closes, with requests still waiting in the outbox.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, &window, [&] {
        lastSend = outbox.emptied.listen([] { QCoreApplication::exit(); });
        // The listener serves an outbox that has yet to empty, this test one that is empty
        // already.
        if (outbox.empty()) QCoreApplication::exit();
    });

    // Time starts with the first frame, so that the splash is seen from its beginning.
    std::optional<ClockDriver> driver;
    // Qt may emit `frameSwapped` on its render thread, so the call is queued to the window's
    // thread. It is single-shot because the signal comes with each frame, and every further one
    // would replace the driver.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&] { driver.emplace(clock); },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));

    window.setTitle("Kovra");
    window.show();
    window.requestActivate();
    return QGuiApplication::exec();
}

} // namespace
} // namespace kovra

// The command line and the settings are read before Qt looks for a display, so they need none.
int main(int argc, char* argv[]) {
    using namespace kovra;
    QCoreApplication::setApplicationName("kovra");
    QStringList arguments;
    // Collected by hand, since `QCoreApplication::arguments()` needs an application object.
    std::transform(argv, argv + argc, std::back_inserter(arguments),
                   [](const char* word) { return QString::fromLocal8Bit(word); });

    QCommandLineParser parser;
    parser.addOptions({{"settings", "", "FILE"}, QCommandLineOption(QStringList{"h", "help"})});
    // `parse` only reports a mistake, where `process` would end the program itself. Stray words
    // are refused too: `--settings a.ini extra` prints the usage and returns 2.
    const bool understood = parser.parse(arguments) && parser.positionalArguments().isEmpty();
    // Tested before the errors, so that `-h` without `--settings` is a success and prints to
    // standard output.
    if (parser.isSet("help")) {
        std::cout << usage;
        return 0;
    }
    if (!understood || !parser.isSet("settings")) {
        std::cerr << usage;
        return badUsage;
    }

    try {
        const Settings settings = readSettings(parser.value("settings"));
        WebViewBrowser::prepare();
        const QGuiApplication application(argc, argv);
        return run(settings);
    } catch (const SettingsError& error) {
        std::cerr << "kovra: " << error.what() << '\n';
        return badUsage;
    }
}
