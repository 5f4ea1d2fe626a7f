/*
 * Pins down how form bodies, XML feeds, delimited records, dates, email addresses and the
 * notification count are read and written. Each test feeds literals to a free function or to
 * NotificationState and compares the result exactly, so the tests share no state and need no
 * order. Damaged fields mostly fall back to a default or an empty value, while input that is no
 * document gives an empty result.
 */
#include "protocol/Feeds.h"
#include "protocol/NotificationState.h"
#include "protocol/Records.h"
#include "protocol/Submissions.h"
#include "support/Printing.h"

namespace kovra {
namespace {

TEST(FormData, EscapesWhatQueryParsersWouldMisread) {
    EXPECT_EQ(encodeForm({{"a", "1+1 &=%41"}, {"b", "Ж"}, {"c", ""}}), "a=1%2B1%20%26%3D%2541&b=%D0%96&c=");
    // Only the first = splits a pair, so the second stays in the value. Plus signs become spaces
    // but %2B still yields a plus, and a piece without = is dropped.
    EXPECT_EQ(decodeForm("\na=x+y%2B=z&junk&b="), (FormData{{"a", "x y+=z"}, {"b", ""}}));
    // A percent sign counts as an escape only before two hex digits: in %%4a the first stays and
    // %4a becomes J.
    EXPECT_EQ(decodeForm("a=100% sûr, 75%|5%+x%%4a%4&b=%"),
              (FormData{{"a", "100% sûr, 75%|5% x%J%4"}, {"b", "%"}}));
}

TEST(Feeds, AllowAMarkAndBlankLinesFirstButNeverGiveHalfADocument) {
    const QByteArray xml = "<?xml version='1.0'?><p><KOVRA F_name='Café'>\n 1,2 </KOVRA><other/><KOVRA/></p>";
    const auto properties = parseProperties("\xEF\xBB\xBF\r\n" + xml);
    ASSERT_EQ(properties.size(), 2U);
    EXPECT_EQ(properties[0].name, "Café");
    EXPECT_EQ(properties[0].position, "1,2");
    // Dropping three bytes breaks only the final closing tag, yet the complete KOVRA elements
    // before it must be discarded too.
    EXPECT_TRUE(parseProperties(xml.chopped(3)).empty());
}

TEST(Feeds, AnEntryNeverBorrowsWhatItLacksFromTheNext) {
    const auto news = parseNews("<r><news><heading>A</heading></news><news><image>b.jpg</image></news></r>");
    ASSERT_EQ(news.size(), 2U);
    EXPECT_EQ(news[0].image, "");
    EXPECT_EQ(news[1].heading, "");

    const auto gallery =
        parseGallery("<r THUMBS_Width='-5' THUMBS_Hieght='90'><IMAGE>a</IMAGE><IMAGE Thumb='t'/></r>");
    ASSERT_EQ(gallery.entries.size(), 2U);
    EXPECT_EQ(gallery.entries[0].thumbnail, "");
    // The negative width gives way to 150, while the height is read under the key spelt
    // THUMBS_Hieght.
    EXPECT_EQ(gallery.cell, QSize(150, 90));
}

TEST(Feeds, AnnouncementsCountEveryEntryButShowOnlyImages) {
    const auto feed = parseAnnouncements(
        "<r><announcement> <images>a</images><!--x--><b/></announcement>"
        "<images>outside</images><announcement>words<images>c</images></announcement></r>");
    // The count exceeds the two pictures because entries that are not images count too.
    EXPECT_EQ(feed->count, 4);
    EXPECT_EQ(feed->pictures, (QStringList{"a", "c"}));
    EXPECT_EQ(parseAnnouncements("<r/>")->count, 0);
    EXPECT_FALSE(parseAnnouncements("Server busy"));
}

TEST(Feeds, DirectionsUseTheShortestNumbersAndEscapeNothing) {
    // Small values stay in plain decimals, never as 1e-05.
    EXPECT_EQ(directionsPath(0.1 + 0.2, -0.00001, "a b&c"),
              "mymap.php?location_start=0.30000000000000004,-0.00001+&location_end=+a b&c");
}

TEST(Records, ShortOnesArePassedOverButTotalsKeepTheirPlaces) {
    using Totals = std::vector<std::optional<qulonglong>>;
    // Position carries meaning here, so a short record, a non-number and the empty piece after the
    // last (||) each leave an empty slot, while an empty third field reads as 0.
    EXPECT_EQ(parseAdTotals("category=1|a|007(||)2|b(||)3|c|(||)4|d|x(||)"), (Totals{7, {}, 0, {}, {}}));
    EXPECT_FALSE(parseAdTotals("other=1"));

    const auto ads = parseAds("cut|short(||)0|1|T|D|Day|5|Ph|Mail|surplus(||)");
    ASSERT_EQ(ads.size(), 1U);
    EXPECT_EQ(ads[0].email, "Mail");

    const auto questions = parseSurvey("survay=Q|a|b(||)R%3F|a|b|c|d|e(||)");
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0].question, "R?");
}

TEST(Dates, AreWrittenAsTheServerExpects) {
    EXPECT_EQ(surveyDate({{2014, 3, 3}, {9, 5, 7}, Qt::OffsetFromUTC, 3 * 3600}),
              "Mon Mar 3 09:05:07 GMT+0300 2014");
    EXPECT_EQ(surveyDate({{2014, 12, 28}, {23, 0, 0}, Qt::OffsetFromUTC, -12600}),
              "Sun Dec 28 23:00:00 GMT-0330 2014");
    // The digits after the year are the month from 0, the weekday with Sunday as 0, then unpadded
    // hours, minutes and seconds: Tuesday 5 May gives 4 and 2.
    EXPECT_EQ(photoFileName({{2015, 5, 5}, {9, 7, 3}}), "IMG_201542973.png");
    EXPECT_EQ(photoFileName({{2017, 1, 1}, {0, 0, 0}}), "IMG_201700000.png");
}

TEST(Email, FollowsThePattern) {
    for (const char* good : {"an@ex.org", "A.b-c_d@mail.Example.CO.uk"})
        EXPECT_TRUE(isValidUserEmail(good)) << good;
    // The trailing newline matters because $ in a regular expression can match just before it.
    for (const char* bad :
         {"a@ex.org", "1an@ex.org", "an+x@ex.org", "an@e.org", "an@ex.o", " an@ex.org", "an@ex.org\n"})
        EXPECT_FALSE(isValidUserEmail(bad)) << bad;
}

TEST(NotificationState, ReadsItsCountLeniently) {
    // Fractions are cut off and large ids wrap at 32 bits: 4294967298 is 2^32 + 2, hence 2.
    for (const auto& [xml, count] : {std::pair{"<n><annonce id='5.9'/></n>", 5},
                                     {"<n><annonce id='many'/></n>", 0},
                                     {"<n><annonce id='4294967298'/></n>", 2},
                                     {"<n/>", 0}})
        EXPECT_EQ(NotificationState::parse(xml)->count(), count) << xml;
    EXPECT_FALSE(NotificationState::parse("plain text"));
}

TEST(NotificationState, KeepsTheSeedsContentButNotItsRemarks) {
    auto state = NotificationState::parse(
        "<?xml version='1.0'?>\n<n a='é'>\n <!--c--><?pi x?>\n <keep>me</keep>\n</n>");
    // The seed has no annonce element, so setting the count must append one.
    state->setCount(3);
    EXPECT_EQ(state->serialised(), R"(<n a="é"><keep>me</keep><annonce id="3"/></n>)");
}

} // namespace
} // namespace kovra
