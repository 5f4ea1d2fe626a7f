// What is particular to each page that sends something.
#include "device/Files.h"
#include "support/TestApp.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace kovra::testing {
namespace {

// Starts each test with the complaint form open and filled, so that a send is not stopped by an
// empty field. One send can start two transfers, the texts and the photo, which the tests settle
// separately.
class ComplaintTest : public AppTest {
protected:
    static constexpr auto request = "collectGrievance.php";
    static constexpr auto upload = "grievance/uploader.php";

    void SetUp() override {
        start();
        open("grievance");
        // The same text goes into all five fields.
        for (const char* field : {"_nam", "_mail", "_mob", "_unit", "_det"})
            fill(field, "an@ex.org");
    }
    // Plays the camera app: writes a file, then reports it as taken. The spinner is checked before
    // the frame is advanced, because the photo is finished by then. A failed assertion here leaves
    // this helper but not the test that called it.
    void takePhoto(const QByteArray& content = samplePicture({800, 600}, 6)) {
        ASSERT_TRUE(writeFile(folder.filePath("shot"), content));
        tap("_pic1");
        camera.outcomes.taken(folder.filePath("shot"));
        EXPECT_TRUE(spinning() && says("Please wait.."));
        advanceFrames(1);
    }
    // Reads the photo's name from the latest request with the texts. It needs at least one such
    // request and the userpic field in it.
    QString photoSent() { return *formValue(decodeForm(http.sent(request).back().body), "userpic"); }

    const QString photos = folder.filePath("documents/kovra/mycomplaints/");
};

TEST_F(ComplaintTest, CompletesOnlyWhenBothPhotoAndTextsHaveArrivedAndRepeatsNeither) {
    takePhoto();
    tap("_send");
    // The name is made from the clock, without padding: 09:07:03 in 2015 begins with 2015 and ends
    // in 973, and a second later it would end in 974.
    EXPECT_EQ(photoSent(), "IMG_201542973.png");
    EXPECT_TRUE(http.sent(upload).back().body.contains("name=\"myfile\"; filename=\"IMG_201542973.png\""));
    EXPECT_EQ(http.sent(upload).back().deadline, 120s);
    // Only the texts arrive. Both messages appear, but the complaint is not finished while the
    // photo is missing.
    http.answer(request);
    http.fail(upload);
    EXPECT_TRUE(says("Network error, Please try again later") && says("Attached successfully"));

    tap("_send");
    EXPECT_EQ(http.sent(request).size(), 1) << "it has arrived unchanged";
    http.fail(upload);

    // A changed text makes the request that had arrived out of date, so both transfers start
    // again. This time the photo arrives and the texts fail.
    fill("_det", "Worse now");
    tap("_send");
    http.answer(upload);
    http.fail(request);
    EXPECT_FALSE(says("Ok"));

    tap("_send");
    // Three of the four sends carried the photo. The last did not, because it had arrived the time
    // before.
    EXPECT_EQ(http.sent(upload).size(), 3);
    http.answer(request);
    // The form is removed as soon as both have arrived, before Ok is tapped.
    EXPECT_EQ(count("_nam"), 0);
    tap(quoted("Ok"));
    EXPECT_EQ(leftovers(), "");
    open("_about");
    pressBack();
    EXPECT_EQ(leftovers(), "");
}

TEST_F(ComplaintTest, ACaptureThatFailsKeepsTheEarlierPhoto) {
    takePhoto();
    // The clock moves on so that the second photo gets a name of its own instead of replacing the
    // first.
    localTime = localTime.addSecs(1);
    takePhoto();
    localTime = localTime.addSecs(1);
    // The file exists but cannot be read as a picture. The attempt fails without touching the
    // photo attached before.
    takePhoto("no picture");
    EXPECT_EQ(text("img_status"), "Attachment Failed");
    tap("_pic1");
    camera.outcomes.failed("Lens cap");
    EXPECT_EQ(text("img_status"), "Error:Lens cap");
    tap("_pic1");
    camera.outcomes.cancelled();
    EXPECT_EQ(text("img_status"), "Attachment Failed");

    tap("_send");
    // The name ending in 974 belongs to the second capture, the last good one. Two files in the
    // folder show that the failed capture stored nothing.
    EXPECT_EQ(photoSent(), "IMG_201542974.png");
    EXPECT_EQ(QDir(photos).entryList(QDir::Files).size(), 2);
}

TEST_F(ComplaintTest, APhotoThatCannotBeTakenOrWrittenIsNotAttached) {
    camera.supported = false;
    tap("_pic1");
    EXPECT_TRUE(toast().contains("not supported"));
    camera.supported = true;
    // With a plain file in its place the folder for photos cannot be created, so storing fails
    // although the picture itself is good.
    ASSERT_TRUE(writeFile(folder.filePath("documents"), "a file where the folder should be"));
    takePhoto();
    EXPECT_EQ(text("img_status"), "Attachment Failed");
    tap("_send");
    // Without a photo the texts are still sent, with an empty name and no upload.
    EXPECT_EQ(photoSent(), "");
    EXPECT_TRUE(http.sent(upload).empty());
}

TEST_F(ComplaintTest, AnUploadThatCannotStartIsAFailure) {
    takePhoto();
    // The photo is attached, but its file is gone when the upload wants to read it. The failure is
    // reported without any reply from the server, and the form stays for another try.
    QDir(photos).removeRecursively();
    tap("_send");
    EXPECT_EQ(toast(), "Network error, Please try again later");
    EXPECT_TRUE(!spinning() && shown("_det"));
}

TEST_F(ComplaintTest, PastedLineBreaksAreDroppedAtTheEndsAndAreSpacesElsewhere) {
    // Breaks at either end vanish, and inside the text each break becomes one space, with \r\n
    // counting as one. The brackets typed around the pasted text would reveal a space left at an
    // end.
    for (const auto& [pasted, kept] : {std::pair{"\nan@ex.org\r\n", "<an@ex.org>"},
                                       {"one\r\ntwo\nthree\u2028four", "<one two three four>"}}) {
        fill("_det", "");
        QGuiApplication::clipboard()->setText(pasted);
        pressKey(Qt::Key_V, Qt::ControlModifier);
        type(">");
        pressKey(Qt::Key_Home);
        type("<");
        EXPECT_EQ(text("_det"), kept);
    }
}

using ClassifiedsTest = AppTest;

TEST_F(ClassifiedsTest, TheDetailShowsALongAddressWhole) {
    // Repeats the word 20 times, for an address of well over 100 characters. It has to wrap, and
    // the text beneath has to move down with it.
    http.serve("id=1", adsAnswer(1).replace("seller", QByteArray("seller").repeated(20)));
    open("kv_calssified");
    tap("a_btn");
    tap(quoted("Title 0"));
    EXPECT_FALSE(item("_mail")->property("truncated").toBool());
    EXPECT_LT(place("_mail").bottom(), place("_body").top());
}

TEST_F(ClassifiedsTest, EachTotalLiesOnItsButtonAndIsAskedForAgainAfterAList) {
    const auto expectOn = [this](const char* label, const char* button) {
        EXPECT_TRUE(place(button).contains(place(quoted(label)))) << label;
    };
    open("kv_calssified");
    tap("a_btn");
    // Opening a list withdraws the open request for the totals. Back on the page they are asked
    // for again, and that request is the one answered next.
    EXPECT_EQ(http.waiting("getClassifiedCategory.php"), 0);
    pressBack();
    // Records end with (||) and carry their number after ||. An empty number counts as 0, and 007
    // loses its zeros.
    http.answer("getClassifiedCategory.php", "category=||12(||)||(||)||3(||)||007(||)");
    expectOn("(12)", "a_btn");
    expectOn("(0)", "b_btn");
    expectOn("(3)", "c_btn");
    expectOn("(7)", "d_btn");
    EXPECT_EQ(place("totalConatiner").bottom(), 400);

    tap("a_btn");
    pressBack();
    http.fail("getClassifiedCategory.php");
    // A failed request leaves four totals on the page.
    EXPECT_EQ(count("class_total"), 4);
    tap("a_btn");
    pressBack();
    // The first record has no separator and so yields no total. The second still belongs to the
    // second button, so a bad record does not shift those after it.
    http.answer("getClassifiedCategory.php", "category=short(||)||5");
    EXPECT_EQ(count("class_total"), 1);
    expectOn("(5)", "b_btn");
}

TEST_F(ClassifiedsTest, CardsOpenTheirDetailAndEvenHastyBacksMoveOneLevelEach) {
    http.serve("getProducts.php?id=3", adsAnswer(5));
    open("kv_calssified");
    tap("c_btn");
    EXPECT_EQ(text("selected_cate"), "Services");
    EXPECT_EQ(item("classif_cnt")->y(), 1000);
    drag({240, 550}, {240, 160}, 4);
    advance(3s);
    EXPECT_EQ(count("classi_shwMore"), 0);
    EXPECT_LT(place("classif_cnt").bottom(), 632);

    tap(quoted("seller4@example.org"));
    // The two texts are joined for one comparison: "Title 4" and "5550104".
    EXPECT_EQ(text("_header") + text("_phone"), "Title 45550104");
    // The second Back comes while the detail is still closing. Together they go up two levels,
    // from the detail past the list, and do not leave the app.
    pressKey(Qt::Key_Back);
    pressBack();
    EXPECT_TRUE(shown("c_btn"));
    EXPECT_EQ(timesLeft, 0);
}

TEST_F(ClassifiedsTest, EachTapGetsAFreshListWhoseSpinnerGivesUpAfterSixSeconds) {
    http.serve("id=1", adsAnswer(2));
    open("kv_calssified");
    tap("a_btn");
    // The first list is left at once, and the next button is tapped 350 ms later. The old list
    // must be gone by then, cards included.
    tapNow("_back");
    advance(350ms);
    tap("d_btn");
    EXPECT_EQ(count("calssified_list"), 1);
    EXPECT_EQ(count("classif_cnt"), 0);
    advance(4400ms);
    EXPECT_TRUE(spinning());
    advance(100ms);
    EXPECT_TRUE(!spinning() && shown("notice"));
    // The answer comes after the spinner has given up. It is still used: the card appears and the
    // notice goes.
    http.answer("id=4", adsAnswer(1));
    EXPECT_TRUE(count("classif_cnt") == 1 && !shown("notice"));
}

TEST_F(ClassifiedsTest, TheFormsCategoryChangesOnlyOnOkAndTheAlertClosesTheForm) {
    http.serve("id=2", "");
    open("kv_calssified");
    tap("b_btn");
    tap("_add");
    type("Forgotten");
    // This button acts on the press, so the form is gone before the finger lifts. The release is
    // still sent, to end the gesture before the next tap.
    press(place("_cancel").center());
    EXPECT_EQ(count("_name"), 0) << "closed on the press";
    release();
    tap("_add");
    EXPECT_EQ(text("_name"), "");

    // Cancle drops the choice of Others. Tapping Message chooses nothing, so OK keeps Items and
    // does not bring back the dropped choice. Services with OK is the one round that changes the
    // category.
    for (const auto& [pick, button, category] : {std::tuple{"Others", "Cancle", "Items"},
                                                 {"Message", "OK", "Items"},
                                                 {"Services", "OK", "Services"}}) {
        tap("_cate");
        tap(quoted(pick));
        tap(quoted(button));
        EXPECT_EQ(text("_selected"), category);
    }
    for (const char* field : {"_name", "_email", "_phone", "_title", "_details"})
        fill(field, "an@ex.org");
    tap("_post");
    // The form was opened from list 2, but the ad goes to category 3, the one chosen in the
    // dialog.
    EXPECT_TRUE(http.sent("postadd.php").back().body.contains("ad_cateId=3"));
    http.answer("postadd.php");
    EXPECT_EQ(text("_title"), "");
    pressBack(); // any answer to the alert will do
    EXPECT_TRUE(count("post_calssi") == 0 && shown("_add"));
}

using ContactTest = AppTest;

TEST_F(ContactTest, EachSocialButtonShowsItsPageUntilBack) {
    open("_contact");
    for (const char* button : {"fb", "tw", "insta", "ytube"}) {
        tapNow(button);
        // A second tap, 30 px beside the first, follows while the page opens. The four addresses
        // counted at the end show that it loads nothing more.
        tapAt(QPointF(30, 0) + place(button).center());
        advance(1s);
        EXPECT_EQ(browser.addresses.back(), QByteArray("http://example.com/") + button);
        // One address is added per button, so odd counts leave by the Back key and even ones by
        // the button.
        browser.addresses.size() % 2 ? pressBack() : tap("_back");
        EXPECT_EQ(browser.openViews(), 0);
    }
    EXPECT_EQ(browser.addresses.size(), 4);
    pressBack();
    EXPECT_EQ(leftovers(), "");
}

TEST_F(ContactTest, PromptsGiveWayButEntriesDoNotAndTheCategoryOutlivesTheForm) {
    open("_contact");
    tap("_email");
    EXPECT_EQ(text("_names") + text("_phone"), "Name:Phone:");
    fill("_names", "Ana");
    fill("_mail", "an@ex.org");
    fill("_phone", "5");
    tap("_send");
    EXPECT_EQ(toast(), "You must fill in all of the fields");
    fill("_msg", "Hello");
    // Returning to a field with an entry must not clear it the way a prompt is cleared. The
    // request below still carries Ana.
    tap("_names");
    tap("_send");
    EXPECT_EQ(toast(), "Please selected category");

    tap("_cate");
    // Back closes the dialog without setting a category, while Cancle below sets the word
    // Category, which is then accepted and sent.
    pressBack();
    EXPECT_EQ(text("_selected"), "");
    tap("_cate");
    tap(quoted("Rental enquiry"));
    tap(quoted("Cancle"));
    tap("_send");
    EXPECT_TRUE(
        http.sent("collectContact.php").back().body.startsWith("u_name=Ana&u_phone=5&u_category=Category&"));
    http.answer("collectContact.php");
    // The fields are gone at 590 ms while the panel still stands at 185. It slides away after
    // that.
    advance(590ms);
    EXPECT_TRUE(count("_names") == 0 && item("_email_frm")->y() == 185);
    advance(1s);

    tap("_email");
    // The reopened form shows its prompt again in place of Ana, but the category is the one from
    // before.
    EXPECT_EQ(text("_names") + text("_selected"), "Name:Category");
    tap("_cancel");
    EXPECT_EQ(item("_email_frm")->y(), -224.9);
    EXPECT_TRUE(shown("fb") && shown("_call"));
}

TEST_F(ContactTest, ADoubleTapOnADialogButtonDoesNotReachTheFormBeneath) {
    open("_contact");
    tap("_email");
    tap("_cate");
    const QPointF overCancel = place(quoted("Cancle")).center();
    // The test only means something if the two buttons overlap, so it stops here when the layout
    // no longer puts one over the other.
    ASSERT_TRUE(place("_cancel").contains(overCancel));
    tapAt(overCancel);
    advance(140ms);
    tapAt(overCancel);
    advance(1s);
    EXPECT_TRUE(shown("_names"));
}

using EnquiryTest = AppTest;

TEST_F(EnquiryTest, EveryWayOutOfTheFormLeadsToTheBenefit) {
    open("_kovraPlus");
    tap("_hk");
    for (const Action& close : std::initializer_list<Action>{
             [this] { pressBack(); }, [this] { tap("_cancel"); }, [this] { tap("_proback"); }}) {
        tap("gotocon");
        // Types without tapping a field, so the name has the focus from the start. Reading exactly
        // A in each round shows that the earlier entry is gone.
        type("A");
        EXPECT_EQ(text("_nam"), "A");
        close();
        EXPECT_EQ(count("_nam"), 0);
    }
    pressBack();
    EXPECT_TRUE(shown("_hk"));
}

using SurveyTest = AppTest;

TEST_F(SurveyTest, EachBoxGivesItsOwnLastAnswerOnceAndTheDateIsThatOfTheOpening) {
    // The separator after the last question must not produce a third, empty question.
    http.serve("getSurvay.php", surveyAnswer(2) + "(||)");
    open("_survey");
    // The clock moves on a day after the opening. The result further down still carries May 5.
    localTime = localTime.addDays(1);
    const QPointF next(350, 590);
    tapAt(next);
    advance(1s);
    tap(quoted("A0"));
    tap(quoted("C0"));
    // Two taps in a row must not skip a question or report an answer twice. The result holds each
    // question once, with C0 in place of the A0 chosen first.
    tapAt(next);
    tapAt(next);
    advance(550ms);
    tapNow(quoted("D1"));
    tapAt(next); // the strip still moves
    advance(2s);
    EXPECT_EQ(item("mycontainer")->x(), -960);
    tap("_next");

    for (const char* field : {"_nam", "_phone", "_mail"})
        fill(field, "an@ex.org");
    tap("_submit");
    // Question and answer are joined by |, the pairs end with (||), and the date follows as the
    // last part.
    EXPECT_EQ(formValue(decodeForm(http.sent("collectSurvay.php").back().body), "surveyResult"),
              "Q0|C0(||)Q1|D1(||)Tue May 5 09:07:03 GMT+0300 2015");
    http.answer("collectSurvay.php");
    tap(quoted("Ok"));
    EXPECT_EQ(leftovers(), "");
}

} // namespace
} // namespace kovra::testing
