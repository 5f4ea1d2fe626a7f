// The real program without the demo's shortcuts: through Qt's own camera, position and web code.
#include "device/Files.h"
#include "rig/Rig.h"
#include "support/Finder.h"
#include "support/Printing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTcpServer>

#include <filesystem>

namespace kovra::testing {
namespace {

class RealConditions : public ::testing::Test, protected Rig {
protected:
    RealConditions() : Rig({480, 800}) {}

    // The camera setting and both variables are set before launch(), because GStreamer looks up
    // its plugin path once, when the process initialises it.
    void openComplaintWithCamera(const QString& pipeline) {
        setSetting("device/camera_file", "");
        setVariable("GST_PLUGIN_PATH", KOVRA_BUILD_DIR "/gstreamer");
        setVariable("KOVRA_TEST_CAMERA", pipeline);
        launch();
        open("grievance");
        fill("_nam", "Ana");
    }

    void openProperties() {
        launch();
        open("_pro");
        tap("_comp");
    }

    /// Where the server is told that the directions start.
    QString askTheWay() {
        // The count is taken before the tap, so an earlier request cannot end the wait, and back()
        // below is the new one.
        const qsizetype before = received("/mymap.php").size();
        tap(quoted("Oak Court"));
        waitUntil("the directions", [&] { return received("/mymap.php").size() > before; });
        pressKey("Escape");
        // From "/mymap.php?location_start=10.5,20+&location_end=..." the first cut keeps what
        // follows the first '=', the second what precedes the next '+', which leaves "10.5,20".
        return received("/mymap.php").back()["address"].toString().section('=', 1).section('+', 0, 0);
    }
};

TEST_F(RealConditions, TheCamerasPhotoIsUploaded) {
    // A plain red picture lets the uploaded photo be recognised by the colour of its centre.
    openComplaintWithCamera("videotestsrc is-live=true pattern=red");
    for (const char* field : {"_mail", "_mob", "_unit", "_det"})
        fill(field, "ana@example.org");
    tap("_pic1");
    tap("shutter");
    await(quoted("Attached successfully"));
    tap("_send");
    await(quoted("Your complaint has been successfully submitted"));

    // If nothing was uploaded, value(0) is an empty object, the image is null and the size check
    // fails instead of the test crashing.
    const QImage photo(
        dataFile("uploads/" + received("/grievance/uploader.php").value(0)["myfile"].toString()));
    ASSERT_EQ(photo.size(), QSize(400, 300));
    EXPECT_GT(photo.pixelColor(200, 150).red(), 200);
}

TEST_F(RealConditions, ACameraThatWillNotOpenOrDiesEndsInAnError) {
    // The first pipeline names a device that does not exist; the second delivers frames at first
    // and then breaks off with an error.
    for (const char* pipeline : {"v4l2src device=/no/camera", "videotestsrc ! identity error-after=2"}) {
        openComplaintWithCamera(pipeline);
        tap("_pic1");
        tap("shutter");
        QElapsedTimer sinceShutter;
        sinceShutter.start();
        awaitGone("Viewfinder");
        EXPECT_LT(sinceShutter.elapsed(), 10'000);
        EXPECT_EQ(ask("shown img_status")["text"].toString(), "Error:The camera does not respond");
        // The failure must not cost the tenant what was already typed.
        EXPECT_EQ(ask("shown _nam")["text"].toString(), "Ana");
        killApp();
    }
}

TEST_F(RealConditions, DirectionsStartWhereThePhoneIsNow) {
    setSetting("device/latitude", "");
    setSetting("device/longitude", "");
    QDir().mkpath(dataFile("kovra")); // Qt saves its last fix only if the app's data folder exists
    const QString bus = "unix:path=" + dataFile("bus");
    setVariable("DBUS_SYSTEM_BUS_ADDRESS", bus);
    // A private bus takes the place of the system bus. Its socket file has to exist before the
    // position service starts, since that connects to it.
    startService("dbus-daemon", {"--session", "--address=" + bus});
    waitUntil("the bus", [this] { return QFile::exists(dataFile("bus")); });
    startService(KOVRA_BUILD_DIR "/kovra-test-geoclue", {dataFile("place")});

    const auto expectStartAt = [this](const char* place) {
        ASSERT_TRUE(writeFile(dataFile("place"), place));
        EXPECT_EQ(askTheWay(), place);
    };
    openProperties();
    // The repeated place shows that a position which has not changed still leads to a request.
    for (const char* place : {"10.5,20", "10.5,20", "-30,40.25"})
        expectStartAt(place);
    killApp();

    openProperties();
    ASSERT_TRUE(writeFile(dataFile("place"), "refuse"));
    tap(quoted("Oak Court"));
    await(quoted("Your location could not be determined, Please check your network connection"));
    // The three requests are those of the first run, so the refused position sent none. The next
    // tap must work again without a restart.
    EXPECT_EQ(received("/mymap.php").size(), 3);
    expectStartAt("50,60");
}

TEST(RealWebView, KeepsDirectionsThatAreDrawnThoughAnImageHangs) {
    // Connections to this server are accepted but get no answer, so the image in the page stays
    // pending for the whole test.
    QTcpServer silent;
    silent.listen(QHostAddress::LocalHost);
    const QTemporaryDir content;
    // The demo is copied because its directions page is overwritten next, and the source tree has
    // to stay as it is.
    std::filesystem::copy(KOVRA_SOURCE_DIR "/demo", content.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    ASSERT_TRUE(
        writeFile(content.filePath("site/directions.html"),
                  "Turn left <img src=http://127.0.0.1:" + QByteArray::number(silent.serverPort()) + '>'));

    Rig rig({480, 800}, content.path());
    rig.launch();
    rig.open("_pro");
    rig.tap("_comp");
    rig.tap(quoted("Oak Court"));
    rig.await("NativeWebView");
    rig.awaitGone("SpinnerDialog");
    EXPECT_TRUE(rig.shown("NativeWebView") && !rig.shown("notice"));
}

} // namespace
} // namespace kovra::testing
