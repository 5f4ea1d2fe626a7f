#pragma once

#include "device/Http.h"
#include "settings/Settings.h"

#include <QImage>

namespace kovra::testing {

/// Settings that name no real server, with the app's folders inside `folder`.
Settings sampleSettings(const QString& folder);

/// A JPEG whose top left quarter is red and whose rest is blue, with an EXIF orientation unless that is 0.
QByteArray samplePicture(QSize size, int orientation = 0);

QByteArray announcementsFeed(int count);
QByteArray newsFeed(int count);
QByteArray galleryFeed(int count, QSize cell = {150, 150});
QByteArray propertiesFeed(int count);
QByteArray adsAnswer(int count);
QByteArray surveyAnswer(int count);

/// What a sound server answers to any request of the app.
QByteArray soundAnswer(const Request& request, int entries, int announcements);

} // namespace kovra::testing
