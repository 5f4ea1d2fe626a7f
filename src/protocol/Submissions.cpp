/*
 * Builds what the app's forms send: each submission pairs a server path with named values, and the
 * sending is left to the caller. The keys differ between scripts, as in userphone, user_phone and
 * u_phone, so they cannot be unified here alone. Two helpers check an email address and name a
 * photo.
 */
#include "protocol/Submissions.h"

#include <QRegularExpression>

namespace kovra {

bool isValidUserEmail(const QString& address) {
    // A letter and at least one more character must precede the @, so a one-letter name fails, and
    // so does a plus sign. The address has to end in two letters, and \z, unlike $, also refuses a
    // trailing line break.
    static const QRegularExpression pattern(R"(^[a-z][\w.-]+@\w[\w.-]+\.[\w.-]*[a-z][a-z]\z)",
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(address).hasMatch();
}

Submission complaint(const Sender& from, const QString& unit, const QString& details,
                     const QString& photoName) {
    return {"collect/collectGrievance.php",
            {{"userName", from.name},
             {"usermail", from.email},
             {"userphone", from.phone},
             {"userunit", unit},
             {"details", details},
             {"userpic", photoName}}};
}

Submission classifiedAd(const Sender& from, const QString& title, const QString& details, int categoryId) {
    return {"collect/postadd.php",
            {{"user_name", from.name},
             {"user_email", from.email},
             {"user_phone", from.phone},
             {"ad_title", title},
             {"ad_details", details},
             {"ad_cateId", QString::number(categoryId)},
             {"postpic", ""}}};
}

Submission contactEnquiry(const Sender& from, const QString& category, const QString& message) {
    return {"collect/collectContact.php",
            {{"u_name", from.name},
             {"u_phone", from.phone},
             {"u_category", category},
             {"u_msg", message},
             {"u_mail", from.email}}};
}

Submission surveyAnswers(const Sender& from, const QString& comments, const QString& result) {
    return {"collect/collectSurvay.php",
            {{"userName", from.name},
             {"userphone", from.phone},
             {"usermail", from.email},
             {"usercomments", comments},
             {"surveyResult", result}}};
}

Submission loyaltyEnquiry(const Sender& from, const QString& message) {
    // The keys are those of contactEnquiry(), but the category is fixed and the path lies one
    // folder deeper.
    return {"kovra/collect/collectContact.php",
            {{"u_name", from.name},
             {"u_mail", from.email},
             {"u_phone", from.phone},
             {"u_msg", message},
             {"u_category", "Kovra Plus"}}};
}

QString photoFileName(const QDateTime& time) {
    const QDate day = time.date();
    const QTime hour = time.time();
    QString name = "IMG_";
    // Months count from 0, weekdays from Sunday as 0, and no part is padded. Monday 3 March 2014
    // at 09:05:07 gives 2014, 2, 1, 9, 5 and 7, hence "IMG_201421957.png".
    for (const int part :
         {day.year(), day.month() - 1, day.dayOfWeek() % 7, hour.hour(), hour.minute(), hour.second()})
        name += QString::number(part);
    return name + ".png";
}

} // namespace kovra
