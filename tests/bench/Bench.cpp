// Measures the app against its targets. Launch, rest and long feeds are measured on the real program.
// Frame work and growth are measured in this process, on a real window and a manual clock.
#include "device/Files.h"
#include "rig/Rig.h"
#include "support/TestApp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QThread>

#include <unistd.h>

namespace kovra::testing {
namespace {

constexpr int longFeed = 200;
// Cleared by the first figure over its limit and never set again, so one miss makes main return 1.
bool allMet = true;

void report(const char* what, double figure, double limit, const char* unit) {
    allMet &= figure <= limit;
    std::printf("%-58s %8.2f %-6s (limit %g)%s\n", what, figure, unit, limit,
                figure <= limit ? "" : "  MISSED");
    std::fflush(stdout);
}

// Sorts a copy and rounds the position down: 15 samples at 0.5 give index 7, the middle one. There
// must be at least one sample, since size() - 1 would wrap round for none.
double percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

QByteArrayList processFigures(qint64 process, const char* file) {
    return readFile(QString("/proc/%1/%2").arg(process).arg(file))->split(' ');
}

// The second field of statm counts resident pages: 25,000 pages of 4096 bytes make 102.4 MB, with
// a megabyte taken as 1e6 bytes.
double residentMegabytes(qint64 process) {
    return processFigures(process, "statm")[1].toDouble() * getpagesize() / 1e6;
}

// Fields 14 and 15 of stat, at index 13 and 14 here, are the user and system time in clock ticks.
// Splitting at spaces works only while the program's name has none.
double processorSeconds(qint64 process) {
    const QByteArrayList figures = processFigures(process, "stat");
    return (figures[13].toDouble() + figures[14].toDouble()) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void measureLaunch(Rig& rig) {
    std::map<QString, std::vector<double>> times;
    for (int round = 0; round < 15; ++round) {
        // Launching the two in turn spreads any drift in the machine's speed over both medians.
        for (const char* program : {"kovra-empty-window", "kovra"}) {
            // Both processes read the steady clock, which on Linux counts from one origin for the
            // whole machine, so the probe's firstFrameAt can be compared with this start.
            const std::chrono::duration<double, std::milli> start =
                std::chrono::steady_clock::now().time_since_epoch();
            rig.launch(program);
            waitUntil("the first frame", [&] { return rig.ask("figures")["frames"].toInt() > 0; });
            times[program].push_back(rig.ask("figures")["firstFrameAt"].toDouble() - start.count());
            rig.killApp();
        }
    }
    const double app = percentile(times["kovra"], 0.5);
    const double empty = percentile(times["kovra-empty-window"], 0.5);
    std::printf("first frame, median of 15: the app %.0f ms, an empty window %.0f ms\n", app, empty);
    report("launch against an empty window", app / empty, 1.5, "times");
}

// Only differences across the 15 seconds count, so start-up work is left out: 0.45 s of processor
// time would come to exactly 3 %.
void measureRest(Rig& rig) {
    constexpr int seconds = 15;
    rig.launch();
    rig.awaitHome();
    QThread::sleep(2);
    const int frames = rig.ask("figures")["frames"].toInt();
    const double used = processorSeconds(rig.appId());
    QThread::sleep(seconds);
    report("at rest: processor, with the watcher polling",
           100 * (processorSeconds(rig.appId()) - used) / seconds, 3, "%");
    report("at rest: frames drawn", rig.ask("figures")["frames"].toInt() - frames, 0, "");
    rig.killApp();
}

/// Sample content in which every picture of the news and the gallery is a grainy photo of 1600 by 1200.
void writeLongFeeds(const QDir& content) {
    QImage photo = QImage(KOVRA_SOURCE_DIR "/demo/site/news/1.jpg")
                       .scaled(1600, 1200)
                       .convertToFormat(QImage::Format_RGB32);
    // RGB32 keeps a pixel in four bytes, and on a little-endian machine the second is green.
    // Flipping some of its low five bits adds noise that JPEG compresses badly, so the file stays
    // large.
    for (qsizetype i = 0; i < photo.sizeInBytes(); i += 4)
        photo.bits()[i + 1] ^= std::rand() % 32;
    bool written = photo.save(content.filePath("photo.jpg"), nullptr, 85);
    for (const char* name : {"settings.ini", "site/notification/local_notification.xml"})
        written &= writeFile(content.filePath(name), *readFile(QString(KOVRA_SOURCE_DIR "/demo/") + name));
    written &= writeFile(content.filePath("site/news.xml"),
                         newsFeed(longFeed).replace("Story", QByteArray("Words of a story. ").repeated(30)));
    written &= writeFile(content.filePath("site/gallery/xml/gallery.xml"), galleryFeed(longFeed));
    for (int i = 0; i < longFeed; ++i)
        for (const char* name : {"site/news%1.jpg", "site/gallery/thumb%1.jpg", "site/gallery/full%1.jpg"})
            written &= QFile::link(content.filePath("photo.jpg"), content.filePath(QString(name).arg(i)));
    if (!written) throw std::runtime_error("cannot write the long feeds");
    std::printf("long feeds: %d pictures of %lld kB\n", longFeed,
                QFileInfo(content.filePath("photo.jpg")).size() / 1000);
}

void measureLongFeed(Rig& rig, const std::string& name, const QString& entry,
                     const std::function<void(const Action&)>& use) {
    rig.launch();
    rig.awaitHome();
    // Turning the wheel first keeps its cost out of both the memory baseline and the stall watch,
    // which starts just before the tap.
    rig.turnWheelTo(entry);
    const double home = residentMegabytes(rig.appId());
    double most = home;
    // Samples memory for about six seconds, 60 times at 100 ms, so a peak between two samples can
    // go unseen.
    const Action letLoad = [&] {
        for (int i = 0; i < 60; ++i) {
            QThread::msleep(100);
            most = std::max(most, residentMegabytes(rig.appId()));
        }
    };
    rig.ask("watch-stalls");
    rig.tap(entry);
    letLoad();
    use(letLoad);
    letLoad();
    report((name + ": most memory above home").c_str(), most - home, 100, "MB");
    report((name + ": longest stall").c_str(), rig.ask("figures")["longestStall"].toDouble(), 100, "ms");
    rig.killApp();
}

void measureLongFeeds() {
    const QTemporaryDir content;
    writeLongFeeds(content.path());
    // Declared after the folder, so the rig stops its server before the folder is deleted.
    Rig rig({480, 800}, content.path());
    measureLongFeed(rig, "news", "_news", [&](const Action&) {
        for (int i = 0; i < 10; ++i)
            rig.drag({{240, 600}, {240, 400}, {240, 160}});
    });
    measureLongFeed(rig, "gallery and preview", "_gallery", [&](const Action& letLoad) {
        rig.tap("4");
        letLoad();
        // The first drag must reach "6 / 200" and the tenth "15 / 200"; waiting for each label
        // keeps a drag from starting before the page has changed.
        for (int page = 6; page <= 15; ++page) {
            rig.drag({{440, 400}, {240, 400}, {40, 400}});
            QThread::msleep(400);
            rig.await(quoted(QString("%1 / %2").arg(page).arg(longFeed)));
        }
    });
}

void serveSoundly(TestApp& app, int entries) {
    app.http.script = [entries](const Request& request) {
        return std::pair{Duration{}, Response{true, 200, soundAnswer(request, entries, 3)}};
    };
}

void measureFrameWork() {
    TestApp app;
    serveSoundly(app, longFeed);
    app.start();

    std::vector<double> samples;
    // Each pass moves the manual clock by 1/60 s and times only the input and the app's response;
    // the sample is taken before Qt's events run.
    const auto frames = [&](int count, const std::function<void(int)>& input = {}) {
        for (int frame = 0; frame < count; ++frame) {
            QElapsedTimer stopwatch;
            stopwatch.start();
            if (input) input(frame);
            app.clock.advance(Duration(1s) / 60);
            samples.push_back(static_cast<double>(stopwatch.nsecsElapsed()) / 1e6);
            QCoreApplication::processEvents(); // Qt draws, which is not the app's own work
        }
    };
    // Yields 100 samples: 20 frames with the finger moving, then 80 after it lifts.
    const auto flick = [&](QPointF from, QPointF step) {
        app.press(from);
        frames(20, [&](int frame) { app.moveTo(from + step * (frame + 1)); });
        app.release();
        frames(80);
    };
    // Emptying the samples here starts the next figure afresh. For the 800 of the spinning, the
    // 99th percentile is index 791, so the eight slowest frames are left out.
    const auto conclude = [&](const char* what) {
        report(what, percentile(std::exchange(samples, {}), 0.99), 2, "ms");
    };

    for (int i = 0; i < 8; ++i)
        flick({200, 560}, {12, -2});
    conclude("work per frame, 99th percentile: spinning");
    app.advance(5s);
    for (const char* entry : {"_news", "_gallery"}) {
        app.open(entry);
        for (int i = 0; i < 5; ++i)
            flick({240, 600}, {0, -20});
    }
    conclude("work per frame, 99th percentile: scrolling long feeds");
    serveSoundly(app, 8);
    for (int round = 0; round < 2; ++round) {
        for (const PageKind& kind : pageKinds()) {
            app.openNow(kind.entry);
            app.advance(0ms); // the answer is laid out once, between two frames
            frames(40);
        }
    }
    conclude("work per frame, 99th percentile: sliding pages");
}

void measureGrowth() {
    TestApp app;
    serveSoundly(app, 8);
    app.start();
    double warm = 0;
    for (std::size_t opening = 0; opening < 500; ++opening) {
        // Fifty openings have passed by now, so whatever is filled on first use is in the baseline
        // and only later growth counts.
        if (opening == 50) warm = residentMegabytes(getpid());
        app.open(pageKinds()[opening % pageKinds().size()].entry);
        app.display.window().grabWindow();
        app.pressBack();
        app.display.window().grabWindow();
        QCoreApplication::processEvents();
    }
    report("growth over 500 openings, after the first 50", residentMegabytes(getpid()) - warm, 5, "MB");
}

} // namespace
} // namespace kovra::testing

// Returns 0 when all figures met their limits, 1 for a miss and 2 when a wait or a set-up step
// threw.
int main(int argc, char* argv[]) try {
    using namespace kovra::testing;
    // The rig's virtual display must exist before this process can become a windowed one.
    std::optional<QCoreApplication> plain(std::in_place, argc, argv);
    Rig rig({480, 800});
    measureLaunch(rig);
    measureRest(rig);
    measureLongFeeds();
    // Qt allows one application object at a time, so this one goes before the windowed one is
    // made. The rig stays alive to the end of main, because its display serves that window.
    plain.reset();

    qputenv("DISPLAY", rig.displayName().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QGuiApplication windowed(argc, argv);
    QLoggingCategory::setFilterRules("default.debug=false");
    measureGrowth();
    measureFrameWork();
    return allMet ? 0 : 1;
} catch (const std::exception& error) {
    std::puts(error.what());
    return 2;
}
