#pragma once

#include <QSize>
#include <QString>

#include <optional>
#include <stdexcept>

namespace kovra {

/// The settings file, section by section. Addresses that paths are appended to end with a slash.
struct Settings {
    struct {
        QString base, secondary, probe;
    } server;

    struct {
        QString phone, facebook, twitter, instagram, youtube;
    } company;

    struct {
        QString gateway, backend, apiKey, secretKey, projectNo, userId;
    } push;

    struct {
        int frameRate = 60;
        std::optional<QSize> window;
        QString documentsDir, privateDir;
    } app;

    struct {
        QString manufacturer, cameraFile;
        std::optional<double> latitude, longitude; ///< both or neither
    } device;
};

/// Its text names the file or the key at fault, and never a value.
struct SettingsError : std::runtime_error {
    explicit SettingsError(const QString& problem) : std::runtime_error(problem.toStdString()) {}
};

/// Reads and checks an INI file. Relative paths in it start at its own folder.
Settings readSettings(const QString& file);

} // namespace kovra
