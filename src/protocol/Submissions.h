#pragma once

#include "base/FormData.h"

#include <QDateTime>

// What the five forms send. The server knows each form by its own variable names, in its own order.
namespace kovra {

struct Sender {
    QString name, email, phone;
};

struct Submission {
    QString path; ///< follows the address of the server
    FormData form;
};

bool isValidUserEmail(const QString& address);

Submission complaint(const Sender& from, const QString& unit, const QString& details,
                     const QString& photoName);
Submission classifiedAd(const Sender& from, const QString& title, const QString& details, int categoryId);
Submission contactEnquiry(const Sender& from, const QString& category, const QString& message);
Submission surveyAnswers(const Sender& from, const QString& comments, const QString& result);
/// The only one that goes to the secondary server.
Submission loyaltyEnquiry(const Sender& from, const QString& message);

/// "IMG_", then the year, month from 0, weekday from Sunday as 0, hours, minutes and seconds, unpadded.
QString photoFileName(const QDateTime& time);

} // namespace kovra
