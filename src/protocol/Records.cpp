/*
 * Reads and writes record text: an answer is split into records, then into fields, which are
 * picked by position. Ad totals and survey questions arrive in a form variable and are decoded
 * first, while ads are the bare body.
 */
#include "protocol/Records.h"

#include "base/FormData.h"

#include <QLocale>

namespace kovra {
namespace {

constexpr auto recordSeparator = "(||)";

std::vector<QStringList> records(const QString& text) {
    std::vector<QStringList> split;
    // The separator itself contains bars, so records have to be split before fields. A closing
    // separator leaves a last record of one empty field, which the length checks of the callers
    // catch.
    for (const QString& record : text.split(recordSeparator))
        split.push_back(record.split('|'));
    return split;
}

std::optional<qulonglong> totalIn(const QStringList& fields) {
    if (fields.size() < 3) return std::nullopt;
    const QString digits = fields[2].trimmed();
    bool isNumber = false;
    const qulonglong total = digits.toULongLong(&isNumber);
    // An empty total counts as 0, which toULongLong() returns on failure; other text that is no
    // number gives none.
    return isNumber || digits.isEmpty() ? std::optional(total) : std::nullopt;
}

} // namespace

QStringList adCategories() {
    return {"Vehicles", "Items", "Services", "Others"};
}

std::optional<std::vector<std::optional<qulonglong>>> parseAdTotals(const QByteArray& answer) {
    const auto text = formValue(decodeForm(answer), "category");
    if (!text) return std::nullopt;
    // A record without a total still takes a place, so the index keeps matching the category.
    std::vector<std::optional<qulonglong>> totals;
    for (const QStringList& fields : records(*text))
        totals.push_back(totalIn(fields));
    return totals;
}

std::vector<Ad> parseAds(const QByteArray& answer) {
    std::vector<Ad> ads;
    for (const QStringList& fields : records(QString::fromUtf8(answer)))
        if (fields.size() >= 8) ads.push_back({fields[2], fields[3], fields[4], fields[6], fields[7]});
    return ads;
}

std::vector<SurveyQuestion> parseSurvey(const QByteArray& answer) {
    std::vector<SurveyQuestion> questions;
    for (const QStringList& fields : records(formValue(decodeForm(answer), "survay").value_or("")))
        if (fields.size() >= 5)
            questions.push_back({fields[0], {fields[1], fields[2], fields[3], fields[4]}});
    return questions;
}

QString surveyRecord(const QString& question, const QString& answer) {
    return question + '|' + answer + recordSeparator;
}

QString surveyDate(const QDateTime& time) {
    const int offset = time.offsetFromUtc();
    // An offset of 10800 seconds becomes 03:00 and so "GMT+0300"; -12600 gives "GMT-0330".
    const QString zone =
        (offset < 0 ? "GMT-" : "GMT+") + QTime(0, 0).addSecs(std::abs(offset)).toString("HHmm");
    // The quotes keep the letters of the zone from being read as format codes, and the C locale
    // keeps the day and month names English.
    return QLocale::c().toString(time, "ddd MMM d HH:mm:ss '" + zone + "' yyyy");
}

} // namespace kovra
