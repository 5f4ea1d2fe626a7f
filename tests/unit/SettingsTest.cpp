/*
 * Checks how a settings file becomes a Settings value, and how a bad one is refused. Every case
 * but the missing file starts from the demo file with one key altered by demoWith, so a failure
 * points at that key. Defaults are checked in-process through readSettings, while bad values go to
 * the built kovra program, whose exit code and error output are examined.
 */
#include "settings/Settings.h"
#include "device/Files.h"
#include "support/Printing.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace kovra {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    /// The demo's settings with one key changed.
    QString demoWith(const QString& key, const QString& value) {
        // The demo file must exist, as the result is dereferenced unchecked.
        QString ini = *readFile(KOVRA_SOURCE_DIR "/demo/settings.ini");
        // The section prefix is cut off, so app/window looks for a line starting "window =". The
        // space before = is required, and a name found in several sections would change in all of
        // them.
        ini.replace(QRegularExpression("\n" + key.section('/', 1) + " =.*"),
                    "\n" + key.section('/', 1) + '=' + value);
        EXPECT_TRUE(writeFile(folder.filePath("settings.ini"), ini.toUtf8()));
        return folder.filePath("settings.ini");
    }

    // GoogleTest builds a fresh fixture for each test, so each gets its own folder, removed
    // afterwards. Within a test, demoWith reuses one path.
    QTemporaryDir folder;
};

TEST_F(SettingsTest, FillsInWhatMayBeLeftOut) {
    // An unquoted comma would make QSettings split a value into a list, so the address must
    // survive whole and gain its closing slash.
    EXPECT_EQ(readSettings(demoWith("server/base", "https://example.org/a,b")).server.base,
              "https://example.org/a,b/");
    EXPECT_EQ(readSettings(demoWith("push/user_id", "")).push.userId, "KovraUser");
    EXPECT_EQ(readSettings(demoWith("app/frame_rate", "")).app.frameRate, 60);
    EXPECT_EQ(readSettings(demoWith("app/window", "360x800")).app.window, QSize(360, 800));
    // A relative directory is resolved against the folder holding the settings file.
    EXPECT_EQ(readSettings(demoWith("app/private_dir", "here")).app.privateDir, folder.filePath("here"));
}

TEST_F(SettingsTest, ABadValueEndsTheProgramWithItsKeyAndCode2) {
    for (const auto& [key, value] : {std::pair{"server/base", ""},
                                     {"server/probe", "file:///etc/passwd"},
                                     {"company/phone", "555 0142"},
                                     {"push/secret_key", "hunter2"},
                                     {"push/project_no", "12345"},
                                     {"app/frame_rate", "0.5"},
                                     {"app/window", "0x800"},
                                     {"device/latitude", "nan"},
                                     {"device/longitude", ""}}) {
        // A separate process is needed because the exit would otherwise end the test run itself.
        QProcess program;
        program.start(KOVRA_BUILD_DIR "/kovra", {"--settings", demoWith(key, value)});
        ASSERT_TRUE(program.waitForFinished()) << key;
        const QByteArray complaint = program.readAllStandardError();
        EXPECT_EQ(program.exitCode(), 2) << key;
        // The message must name the key without repeating the rejected secret_key value.
        EXPECT_TRUE(complaint.contains(key) && !complaint.contains("hunter2")) << complaint.constData();
    }
    EXPECT_THROW(readSettings(folder.filePath("none.ini")), SettingsError);
}

} // namespace
} // namespace kovra
