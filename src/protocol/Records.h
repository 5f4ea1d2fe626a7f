#pragma once

#include <QDateTime>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// The answers in record text: records are separated by "(||)", and their fields by "|".
// A record that is too short to use is passed over.
namespace kovra {

/// The names of the classified-ad categories 1 to 4.
QStringList adCategories();

/// The number of ads in each category, by place; none for a record without a total.
/// No list at all if the answer does not hold the variable "category".
std::optional<std::vector<std::optional<qulonglong>>> parseAdTotals(const QByteArray& answer);

struct Ad {
    QString title, description, date, phone, email;
};
std::vector<Ad> parseAds(const QByteArray& answer);

struct SurveyQuestion {
    QString question;
    std::array<QString, 4> answers;
};
std::vector<SurveyQuestion> parseSurvey(const QByteArray& answer);

/// One record of the survey's result, with its separator.
QString surveyRecord(const QString& question, const QString& answer);

/// The date that closes the survey's result, as in "Mon Mar 3 09:05:07 GMT+0300 2014".
QString surveyDate(const QDateTime& time);

} // namespace kovra
