// What holds for all five forms alike.
#include "support/TestApp.h"

namespace kovra::testing {
namespace {

// Variable names and their order differ by form, so each case spells out its whole request body.
// It is compared exactly: "0+é&" in field 0 must arrive as 0%2B%C3%A9%26.
struct FormCase {
    const char* name;
    QStringList way; // the wheel's entry, then what to tap
    QStringList fields;
    int emailField;
    const char* button;
    const char* address;
    const char* body; // when field n holds "n+é&" and the e-mail field is valid
    const char* incomplete;
    const char* failure;
    const char* thanks;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormCase.
void PrintTo(const FormCase& form, std::ostream* out) {
    *out << form.name;
}

constexpr auto fillIn = "You must fill in all of the fields";
constexpr auto failed = "Network error, Please try again later";
constexpr auto enquiryFailed = "NetWork Error, Please Try again later";

// Contact's phone expects just 2 although "2+é&" is typed, so the other characters must not get
// through. The picture variables stay empty because no photo is attached.
const FormCase forms[] = {
    {"Complaint",
     {"grievance"},
     {"_nam", "_mail", "_mob", "_unit", "_det"},
     1,
     "_send",
     "http://example.org/collect/collectGrievance.php",
     "userName=0%2B%C3%A9%26&usermail=an%40ex.org&userphone=2%2B%C3%A9%26&userunit=3%2B%C3%A9%26&details=4%"
     "2B%C3%A9%26&userpic=",
     "You must fill in all of fields",
     failed,
     "Your complaint has been successfully submitted"},
    {"Ad",
     {"kv_calssified", "b_btn", "_add"},
     {"_name", "_email", "_phone", "_title", "_details"},
     1,
     "_post",
     "http://example.org/collect/postadd.php",
     "user_name=0%2B%C3%A9%26&user_email=an%40ex.org&user_phone=2%2B%C3%A9%26&ad_title=3%2B%C3%A9%26&ad_"
     "details=4%2B%C3%A9%26&ad_cateId=2&postpic=",
     fillIn,
     failed,
     "Your advertaisment has been posted"},
    {"Contact",
     {"_contact", "_email", "_cate", quoted("Service enquiry"), quoted("OK")},
     {"_names", "_mail", "_phone", "_msg"},
     1,
     "_send",
     "http://example.org/collect/collectContact.php",
     "u_name=0%2B%C3%A9%26&u_phone=2&u_category=Service%20enquiry&u_msg=3%2B%C3%A9%26&u_mail=an%40ex.org",
     fillIn,
     enquiryFailed,
     "Thank you"},
    {"Enquiry",
     {"_kovraPlus", "_hk", "gotocon"},
     {"_nam", "_mail", "_phone", "_msg"},
     1,
     "_send",
     "http://second.example.org/kovra/collect/collectContact.php",
     "u_name=0%2B%C3%A9%26&u_mail=an%40ex.org&u_phone=2%2B%C3%A9%26&u_msg=3%2B%C3%A9%26&u_category=Kovra%"
     "20Plus",
     fillIn,
     enquiryFailed,
     "Thank you"},
    {"Survey",
     {"_survey", "b", "_next"},
     {"_nam", "_phone", "_mail", "_comments"},
     2,
     "_submit",
     "http://example.org/collect/collectSurvay.php",
     "userName=0%2B%C3%A9%26&userphone=1%2B%C3%A9%26&usermail=an%40ex.org&usercomments=3%2B%C3%A9%26"
     "&surveyResult=Q0%7CB0%28%7C%7C%29Tue%20May%205%2009%3A07%3A03%20GMT%2B0300%202015",
     fillIn,
     failed,
     "Thank you for completing our survey"},
};

class FormTest : public AppTest, public ::testing::WithParamInterface<FormCase> {
protected:
    void openForm() {
        http.serve("getSurvay.php", surveyAnswer(1));
        http.serve("getProducts.php?id=2", "");
        open(form.way.front());
        for (const QString& step : form.way.mid(1))
            tap(step);
    }

    /// Goes from field to field with the return key.
    void openAndFill() {
        openForm();
        // Only the first field is tapped. The others get their text only if the return key moves
        // the focus on, and the number in each text shows up one that lands in the wrong field.
        tapNow(form.fields.front());
        for (int n = 0; n < form.fields.size(); ++n) {
            type(n == form.emailField ? "an@ex.org" : QString::number(n) + "+é&");
            pressKey(Qt::Key_Return);
        }
    }

    void goHome() {
        // Back may have to step out of inner pages first, so it is pressed until the menu reports
        // home.
        while (app->menu()->logoani == 0)
            pressBack();
    }

    const FormCase& form = GetParam();
};

TEST_P(FormTest, ChecksItsEntriesBeforeItSends) {
    openAndFill();
    // Both entries are wrong at once, which shows that the check for empty fields comes before the
    // one of the address.
    fill(form.fields[0], "");
    fill(form.fields[form.emailField], "an@ex");
    tap(form.button);
    EXPECT_EQ(toast(), form.incomplete);
    // A single space counts as filled in, so now the address is what stops the form.
    fill(form.fields[0], " ");
    tap(form.button);
    EXPECT_EQ(toast(), "Please enter a VALID email address");
    EXPECT_TRUE(http.sent(form.address).empty());
}

// Makes three sends in turn: one fails, one gets no answer until the deadline, and one arrives.
TEST_P(FormTest, KeepsItsEntriesThroughFailuresAndThanksOnlyForWhatArrived) {
    openAndFill();
    const QPointF button = place(form.button).center();
    tap(form.button);
    http.fail(form.address);
    EXPECT_EQ(toast(), form.failure);
    tap(form.button);
    EXPECT_EQ(toast(), "");
    advance(29s);
    EXPECT_EQ(toast(), form.failure) << "at the deadline";

    // The second of these taps falls while the third send is under way and must not start another.
    tapAt(button);
    advance(400ms);
    tapAt(button);
    advance(400ms);
    EXPECT_FALSE(says(form.thanks));
    // This is not well-formed XML, which shows that the content of the answer does not matter.
    http.answer(form.address, "<any % body");
    EXPECT_TRUE(says(form.thanks));
    EXPECT_FALSE(spinning());
    tapAt(button);

    // One failed, one timed out and one was answered; the tap during the send and the one after
    // the thanks add none. ASSERT stops here on a mismatch, as back() needs an element.
    ASSERT_EQ(http.sent(form.address).size(), 3);
    EXPECT_EQ(http.sent(form.address).back().body, form.body);
}

TEST_P(FormTest, ASendOutlivesItsFormAndLeavesTheNextOneAlone) {
    for (const bool arrives : {false, true}) {
        openAndFill();
        tap(form.button);
        // Leaves while the send is unanswered; its outcome arrives below, when a second, freshly
        // filled form is open.
        goHome();
        EXPECT_EQ(leftovers(), "");

        openAndFill();
        arrives ? http.answer(form.address) : http.fail(form.address);
        EXPECT_TRUE(says(arrives ? form.thanks : form.failure));
        if (says("Ok")) tap(quoted("Ok"));
        // Leaves time for a late reaction to clear the new form, which the next check would then
        // catch.
        advance(1s);
        EXPECT_EQ(text(form.fields[0]), "0+é&");
        goHome();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, FormTest, ::testing::ValuesIn(forms));

} // namespace
} // namespace kovra::testing
