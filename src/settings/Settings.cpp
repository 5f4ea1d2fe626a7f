/*
 * Loads the INI file into a Settings value, or throws a SettingsError at the first entry that does
 * not hold up. readSettings() builds one Reader, which opens the file and keeps its folder, and
 * asks it for one key after another. The Reader's methods build on each other: text() fetches a
 * value, required() insists that there is one, and the stricter ones check its form and call
 * refuse() on a mismatch. Keys read with a fallback may be left out.
 */
#include "settings/Settings.h"

#include "base/WebAddress.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <cmath>

namespace kovra {
namespace {

[[noreturn]] void refuse(const QString& key, const QString& expected) {
    throw SettingsError(QString("setting %1 must be %2").arg(key, expected));
}

class Reader {
public:
    explicit Reader(const QString& file)
        : ini(file, QSettings::IniFormat), folder(QFileInfo(file).absoluteDir()) {
        // QSettings reports no error for a file that does not exist, so its presence is tested
        // separately.
        if (!QFileInfo(file).isFile() || ini.status() != QSettings::NoError)
            throw SettingsError("cannot read the settings file " + file);
    }

    QString text(const QString& key, const QString& fallback = {}) const {
        const QString value = ini.value(key).toStringList().join(','); // QSettings splits at commas
        return value.isEmpty() ? fallback : value;
    }

    QString required(const QString& key) const {
        QString value = text(key);
        if (value.isEmpty()) throw SettingsError(QString("setting %1 is missing").arg(key));
        return value;
    }

    QString matching(const QString& key, const QString& pattern, const QString& expected) const {
        QString value = required(key);
        // Anchoring makes the pattern cover the whole value; without it "x480x800" would pass as a
        // size.
        if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch())
            refuse(key, expected);
        return value;
    }

    QString secret(const QString& key) const {
        return matching(key, "[0-9a-f]{64}", "64 lowercase hexadecimal characters");
    }

    QString address(const QString& key) const {
        QString value = required(key);
        if (!isWebAddress(QUrl(value, QUrl::StrictMode))) refuse(key, "a full http or https address");
        return value;
    }

    QString baseAddress(const QString& key) const {
        const QString value = address(key);
        // A path appended after a query or a fragment would become part of it.
        if (value.contains('?') || value.contains('#')) refuse(key, "an address that a path can follow");
        return value.endsWith('/') ? value : value + '/';
    }

    QString path(const QString& key, const QString& fallback = {}) const {
        // An empty entry must not reach absoluteFilePath(), which would give the folder itself.
        // With the file in /etc/kovra, "../data" becomes /etc/data.
        const QString value = text(key);
        return value.isEmpty() ? fallback : QDir::cleanPath(folder.absoluteFilePath(value));
    }

    int frameRate(const QString& key) const {
        // toInt() gives 0 for text that is no whole number, such as "59.9", so the range check
        // refuses that too.
        const int rate = text(key, "60").toInt();
        if (rate < 1 || rate > 240) refuse(key, "a whole number from 1 to 240");
        return rate;
    }

    std::optional<QSize> size(const QString& key) const {
        if (text(key).isEmpty()) return std::nullopt;
        // Each side has three or four digits and no leading zero, so it lies between 100 and 9999.
        const QStringList sides =
            matching(key, "[1-9][0-9]{2,3}x[1-9][0-9]{2,3}", "a size such as 480x800").split('x');
        return QSize(sides[0].toInt(), sides[1].toInt());
    }

    double degrees(const QString& key, int limit) const {
        bool isNumber = false;
        const double value = required(key).toDouble(&isNumber);
        if (!isNumber || !(std::abs(value) <= limit))
            refuse(key, QString("a number from -%1 to %1").arg(limit));
        return value;
    }

private:
    QSettings ini;
    QDir folder;
};

} // namespace

Settings readSettings(const QString& file) {
    const Reader ini(file);
    Settings settings;
    // These lists fill the structs by position, so their order must follow that of the fields in
    // Settings.
    settings.server = {ini.baseAddress("server/base"), ini.baseAddress("server/secondary"),
                       ini.address("server/probe")};
    settings.company = {ini.matching("company/phone", "\\+[0-9]+", "a plus sign followed by digits"),
                        ini.address("company/facebook"), ini.address("company/twitter"),
                        ini.address("company/instagram"), ini.address("company/youtube")};
    settings.push = {ini.baseAddress("push/gateway"),
                     ini.baseAddress("push/backend"),
                     ini.secret("push/api_key"),
                     ini.secret("push/secret_key"),
                     ini.matching("push/project_no", "[0-9]{12}", "12 decimal digits"),
                     ini.text("push/user_id", "KovraUser")};
    settings.app = {
        ini.frameRate("app/frame_rate"), ini.size("app/window"),
        ini.path("app/documents_dir", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)),
        ini.path("app/private_dir", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))};
    settings.device.manufacturer = ini.text("device/manufacturer", QSysInfo::productType());
    settings.device.cameraFile = ini.path("device/camera_file");
    // One coordinate alone makes both required: the missing one throws from required().
    if (!ini.text("device/latitude").isEmpty() || !ini.text("device/longitude").isEmpty()) {
        settings.device.latitude = ini.degrees("device/latitude", 90);
        settings.device.longitude = ini.degrees("device/longitude", 180);
    }
    return settings;
}

} // namespace kovra
