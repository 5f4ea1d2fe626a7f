// Walks through the real program as a tenant would, checks what reaches the demo server, and leaves a
// screenshot of each screen in build/screenshots.
#include "device/Files.h"
#include "rig/Rig.h"
#include "support/Finder.h"
#include "support/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>

// Stays in the global namespace, where QJsonObject lives, because Google Test finds PrintTo
// through the type of its argument.
void PrintTo(const QJsonObject& object, std::ostream* out) {
    *out << QJsonDocument(object).toJson().toStdString();
}

namespace kovra::testing {
namespace {

const QString tenant = "Ana O'Neil";
const QString email = "ana@example.org";
const QString phone = "2025550190";
// Holds the characters that suffer from wrong encoding: an unescaped '+' turns into a space, '&'
// and '=' split the field, "%41" becomes "A" if decoded once too often, and the tags vanish if
// shown as markup.
const QString awkward = "1+1 = 2 & 100%41 <b>sure</b>?";

// Gives for example "480x800". It names both the screenshot folder and the test instance, and
// Google Test accepts only letters, digits and underscores in the latter.
std::string sizeName(QSize size) {
    return std::to_string(size.width()) + 'x' + std::to_string(size.height());
}

// Each test runs once per window size, with a program freshly launched by SetUp().
class Tour : public ::testing::TestWithParam<QSize>, protected Rig {
protected:
    Tour() : Rig(GetParam()) {}

    void SetUp() override { launch(); }
    void TearDown() override {
        // The picture is taken only after a failure and while the program can still answer. The
        // check of its output below applies to passing tests too, so an error in QML fails a tour
        // that otherwise went well.
        if (HasFailure()) ask("picture " + screenshotFile(QString("failure-%1.png").arg(appId())));
        const QRegularExpression trouble(R"(qrc:|\.qml|QQml|QQuick|QObject::)");
        EXPECT_FALSE(appOutput().contains(trouble)) << appOutput().toStdString();
    }

    QString screenshotFile(const QString& name) const {
        const QDir folder(KOVRA_BUILD_DIR "/screenshots/" + QString::fromStdString(sizeName(GetParam())));
        folder.mkpath(".");
        return folder.filePath(name);
    }

    /// Takes a screenshot once `landmark` is there.
    void see(const QString& landmark, const QString& screenshot) {
        // The order matters: the landmark shows that the right page has come, and only then do a
        // vanished spinner and a still screen mean that it is finished.
        await(landmark);
        awaitGone("SpinnerDialog");
        awaitStillness();
        EXPECT_FALSE(ask("picture " + screenshotFile(screenshot + ".png")).isEmpty());
    }

    /// The same, on a page that was touched, once the wheel is back in its corner.
    void seeWithWheel(const QString& landmark, const QString& screenshot) {
        // The toast has to go and the movement to end before _faq is awaited. see() then waits for
        // stillness once more, as the wheel may have moved in the meantime.
        await(landmark);
        awaitGone("Toast");
        awaitStillness();
        await("_faq");
        see(landmark, screenshot);
    }

    void seeWebPage(const QString& screenshot) {
        // The view is shown before its page has arrived, so its own loading flag is awaited first.
        waitUntil("the web page", [this] { return ask("shown NativeWebView")["loading"] == false; });
        see("NativeWebView", screenshot);
    }

    void back() { pressKey("Escape"); }
    void swipeLeft() { drag({{420, 420}, {300, 420}, {180, 420}, {60, 420}}); }
    void scrollToEnd() {
        // Each drag moves 490 units upwards, so three cover up to 1470, which has to be enough for
        // the longest page scrolled here.
        for (int i = 0; i < 3; ++i)
            drag({{240, 600}, {240, 450}, {240, 300}, {240, 110}});
    }

    void fillSender(const QString& nameField, const QString& emailField, const QString& phoneField) {
        fill(nameField, tenant);
        fill(emailField, email);
        fill(phoneField, phone);
    }

    /// Sends against a server that fails, then against one that hangs up, and then against a sound one.
    void sendThroughFaults(const QString& button, const QString& failure) {
        // The fault is passed to the server in a file. The last toast must be gone before each
        // tap, or its text would pass for the message of the new attempt. The form is not filled
        // in again between attempts, so it has to keep its content through both failures.
        for (const char* fault : {"fail", "hang-up"}) {
            awaitGone("Toast");
            ASSERT_TRUE(writeFile(dataFile("fault"), fault));
            tap(button);
            await(quoted(failure));
        }
        // Without the file the server answers properly again. The caller checks for success,
        // because each form reports it in its own way.
        QFile::remove(dataFile("fault"));
        tap(button);
    }

    // Compares the whole list, so exactly one request with exactly these fields must have been
    // recorded. A second request or an additional field fails, also after sendThroughFaults().
    void expectReceived(const QString& path, const QJsonObject& fields) {
        EXPECT_EQ(received(path), QList{fields});
    }
};

TEST_P(Tour, InformationPages) {
    see("_faq", "home");
    open("_about");
    see(quoted("We build places to belong"), "about");
    scrollToEnd();
    seeWithWheel(quoted("The kettle is on"), "about-end");
    tap("header");

    open("_pro");
    see("_comp", "properties");
    tap("_comp");
    seeWithWheel(quoted("Oak Court"), "properties-compounds");
    tap(quoted("Oak Court"));
    seeWebPage("directions");
    expectReceived("/mymap.php",
                   {{"address", "/mymap.php?location_start=38.7075,-9.1364+&location_end=+38.7189,-9.1897"}});
    back();
    // The map has to be gone before the next tap, which is meant for the page beneath it.
    awaitGone("g_map");
    tap("_proback");
    tap("_ourPro");
    seeWithWheel(quoted("Harbour Walk"), "properties-towers");
    back();
    back();

    open("_faq");
    see("Item-7", "faq");
    tap(quoted("When do I get my deposit back?"));
    seeWithWheel("Item-7", "faq-last");
    // This key has to lead back just as Escape does. From the home page one more step back ends
    // the program, with exit code 0.
    pressKey("alt+Left");
    awaitHome();
    back();
    EXPECT_EQ(awaitExit(), 0);
}

TEST_P(Tour, NewsAndGallery) {
    open("_news");
    see(quoted("Vesper opens its doors"), "news");
    tap("0");
    seeWithWheel("new_fullview", "news-article");
    tap("_back");
    awaitGone("new_fullview");
    scrollToEnd();
    seeWithWheel("7", "news-end");
    back();

    open("_gallery");
    see("11", "gallery");
    // Pictures are named from 0, so "1" is the second one, the swipe leads to "3 / 18", and the
    // last in the list is "17".
    tap("1");
    see("_loader", "gallery-preview");
    swipeLeft();
    see(quoted("3 / 18"), "gallery-preview-next");
    tap("back_btn");
    awaitGone("gallery_preview");
    scrollToEnd();
    seeWithWheel("17", "gallery-end");
}

TEST_P(Tour, AnnouncementsAndPush) {
    open("kv_announcements");
    see("picture", "announcements");
    swipeLeft();
    seeWithWheel("picture", "announcements-next");
    back();
    awaitHome();

    // The new picture is put in place while the home page is shown. The announcements must then
    // open without a tap.
    QFile::copy(KOVRA_SOURCE_DIR "/demo/extra/4-planting.jpg", dataFile("announcements/4-planting.jpg"));
    see("picture", "announcements-by-itself");

    // Both the count and the registration outlive a process that is killed.
    killApp();
    launch();
    awaitHome();
    open("_about");
    await(quoted("Since 1994"));
    // The stored id is the number of announcements, which the copied picture raised to 4. The one
    // registration below covers both launches.
    EXPECT_TRUE(readFile(dataFile("private/Kv_notification/local_notification.xml"))->contains("id=\"4\""));
    EXPECT_EQ(received("/push/register").size(), 1);
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(received("/backend/device-token").size(), 1);
    EXPECT_EQ(received("/backend/device-token").front()["userName"], "KovraUser");
}

TEST_P(Tour, LoyaltyProgramme) {
    open("_kovraPlus");
    see("_hk", "loyalty");
    swipeLeft();
    seeWithWheel("_ehm", "loyalty-second");
    tap("_em");
    seeWithWheel("gotocon", "loyalty-benefit");
    tap("gotocon");
    fillSender("_nam", "_mail", "_phone");
    fill("_msg", awkward);
    seeWithWheel("_send", "loyalty-enquiry");
    sendThroughFaults("_send", "NetWork Error, Please Try again later");
    await(quoted("Thank you"));
    // The category is not filled in anywhere in this test; the page supplies it. The message must
    // arrive exactly as typed.
    expectReceived("/secondary/kovra/collect/collectContact.php", {{"u_name", tenant},
                                                                   {"u_mail", email},
                                                                   {"u_phone", phone},
                                                                   {"u_msg", awkward},
                                                                   {"u_category", "Kovra Plus"}});
}

TEST_P(Tour, ClassifiedAds) {
    open("kv_calssified");
    see(quoted("(5)"), "classifieds");
    tap("b_btn");
    seeWithWheel(quoted("Upright piano"), "classifieds-list");
    tap(quoted("Oak dining table for eight"));
    seeWithWheel("classi_shwMore", "classifieds-detail");
    back();
    tap("_add");
    fillSender("_name", "_email", "_phone");
    fill("_title", "Blue armchair");
    fill("_details", awkward);
    see("_post", "classifieds-form");
    sendThroughFaults("_post", "Network error, Please try again later");
    see(quoted("Please note"), "classifieds-posted");
    tap(quoted("Ok"));
    // No picture was chosen, yet the postpic field is sent, with an empty value.
    expectReceived("/collect/postadd.php", {{"user_name", tenant},
                                            {"user_email", email},
                                            {"user_phone", phone},
                                            {"ad_title", "Blue armchair"},
                                            {"ad_details", awkward},
                                            {"ad_cateId", "2"},
                                            {"postpic", ""}});
    awaitGone("post_calssi");
    back();
    // The overview must show the new ad without a restart: five ads at the start, six now. The
    // awkward text then has to appear in the list literally, tags included.
    await(quoted("(6)"));
    tap("b_btn");
    await(quoted(awkward));
}

TEST_P(Tour, Contact) {
    open("_contact");
    see("_call", "contact");
    tap("insta");
    seeWebPage("contact-social");
    tap("_back");
    tap("_email");
    seeWithWheel("_send", "contact-form");
    fillSender("_names", "_mail", "_phone");
    fill("_msg", awkward);
    tap("_cate");
    tap(quoted("Rental enquiry"));
    // The choice alone leaves the dialog open, so it can be pictured before OK closes it.
    see(quoted("Select Category"), "contact-category");
    tap(quoted("OK"));
    sendThroughFaults("_send", "NetWork Error, Please Try again later");
    await(quoted("Thank you"));
    expectReceived("/collect/collectContact.php", {{"u_name", tenant},
                                                   {"u_mail", email},
                                                   {"u_phone", phone},
                                                   {"u_msg", awkward},
                                                   {"u_category", "Rental enquiry"}});
}

TEST_P(Tour, Complaint) {
    // The awkward characters are appended to an ordinary sentence, so the encoding is tested here
    // as well.
    const QString details = "The kitchen tap has dripped since Monday. " + awkward;
    open("grievance");
    see("_send", "complaint");
    fillSender("_nam", "_mail", "_mob");
    fill("_unit", "Oak Court 12");
    fill("_det", details);
    tap("_pic1");
    seeWithWheel(quoted("Attached successfully"), "complaint-filled");
    sendThroughFaults("_send", "Network error, Please try again later");
    see(quoted("Your complaint has been successfully submitted"), "complaint-sent");
    tap(quoted("Ok"));
    awaitHome();

    // The form was sent three times, but only one upload may be on record.
    ASSERT_EQ(received("/grievance/uploader.php").size(), 1);
    const QString photo = received("/grievance/uploader.php").front()["myfile"].toString();
    // The attached photo has to arrive in portrait format, and the copy kept in the documents
    // folder must match the upload byte for byte.
    EXPECT_EQ(QImage(dataFile("uploads/" + photo)).size(), QSize(300, 400));
    EXPECT_EQ(readFile(dataFile("uploads/" + photo)),
              readFile(dataFile("documents/kovra/mycomplaints/" + photo)));
    // The userpic field links the complaint to its photo by the name under which that was
    // uploaded.
    expectReceived("/collect/collectGrievance.php", {{"userName", tenant},
                                                     {"usermail", email},
                                                     {"userphone", phone},
                                                     {"userunit", "Oak Court 12"},
                                                     {"details", details},
                                                     {"userpic", photo}});
}

TEST_P(Tour, LeavingTheAppDoesNotCutASendShort) {
    open("_kovraPlus");
    tap("_hk");
    tap("gotocon");
    fillSender("_nam", "_mail", "_phone");
    fill("_msg", "In a hurry");
    // The paused server keeps the send unfinished while the pages are left and the window is
    // closed.
    setServerPaused(true);
    tap("_send");
    await(quoted("Please wait..."));
    // see() cannot be used here: it waits for the spinner to go, which does not happen while the
    // server is paused.
    ask("picture " + screenshotFile("loyalty-sending.png"));
    // Three steps lead from the form to the home page, and a fourth closes the window.
    for (int level = 0; level < 3; ++level)
        back();
    awaitHome();
    back();
    // The process still answers questions although its window is hidden, which shows that it has
    // not exited with the send outstanding.
    waitUntil("the window to close", [this] { return ask("window")["visible"] == false; });

    // Now the send can finish. The process must then end by itself, and the enquiry must have
    // arrived exactly once.
    setServerPaused(false);
    EXPECT_EQ(awaitExit(), 0);
    EXPECT_EQ(received("/secondary/kovra/collect/collectContact.php").size(), 1);
}

TEST_P(Tour, Survey) {
    open("_survey");
    see(quoted("Delighted"), "survey");
    // One answer for each question, in the order of the pages. The first and the last are looked
    // up again in the result below.
    for (const char* answer : {"Content", "The same day", "Beautifully", "Yes, gladly"}) {
        tap(quoted(answer));
        if (QString(answer) == "The same day") seeWithWheel("_next", "survey-answered");
        tap("_next");
    }
    fillSender("_nam", "_mail", "_phone");
    seeWithWheel("_submit", "survey-form");
    sendThroughFaults("_submit", "Network error, Please try again later");
    await(quoted("Thank you for completing our survey"));
    tap(quoted("Ok"));
    awaitHome();

    ASSERT_EQ(received("/collect/collectSurvay.php").size(), 1);
    // Each entry has the form "question|answer". Four entries make five parts when a "(||)"
    // follows each of them, the last one included.
    const QStringList result =
        received("/collect/collectSurvay.php").front()["surveyResult"].toString().split("(||)");
    // An ASSERT, so that the indexes below stay within the list.
    ASSERT_EQ(result.size(), 5);
    EXPECT_EQ(result[0], "How happy are you with your home?|Content");
    EXPECT_EQ(result[3], "Would you recommend Kovra to a friend?|Yes, gladly");
}

INSTANTIATE_TEST_SUITE_P(Window, Tour, ::testing::Values(QSize(480, 800), QSize(360, 800)),
                         [](const auto& info) { return sizeName(info.param); });

} // namespace
} // namespace kovra::testing

// A core application is enough, because the windows belong to the program under test, which runs
// as a process of its own.
int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
