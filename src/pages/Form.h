#pragma once

#include "display/TextField.h"
#include "pages/Services.h"
#include "pages/Spinner.h"
#include "protocol/Submissions.h"

namespace kovra {

struct Field {
    QString name;
    QString label;
    QRectF rect; ///< on the display
    TextField::Keyboard keyboard;
    QString prompt = {}; ///< stands in the field until it takes the focus, and counts as empty
    bool optional = false;
};

/// The facts of one form. Its texts differ from form to form in small ways.
struct FormLayout {
    std::vector<Field> fields;
    QString incomplete = "You must fill in all of the fields";
    QString failure = "Network error, Please try again later";
    bool focusesFirst = true;
    bool showsSpinner = true;
    QPointF restingPlace = {}; ///< where on the display the artwork stands while the form is open
};

/// The failure text of the two forms that send an enquiry.
constexpr auto enquiryFailure = "NetWork Error, Please Try again later";

/// What follows a send that arrived. The user gets the toast and the alert even if the form is gone by
/// then; the two actions run only while it exists.
struct Receipt {
    QString toast = {};
    std::optional<Question> alert = {};
    Action received = {};
    Dialogs::Answered answered = {};
};

/// The fields of a form, their checks and their sending. It thanks only for what arrived, sends nothing
/// twice, and keeps what was typed when a send fails.
class Form : Pinned {
public:
    /// Shows the fields at once, and draws their labelled frames into `artwork`.
    Form(Services& app, QQuickItem* artwork, FormLayout layout);

    QString text(const QString& name) const;
    /// The texts of the first field, of the e-mail field and of the number field.
    Sender sender() const;

    /// Whether a tap on Send may go ahead. If the entries are why not, a toast says so.
    bool readyToSend() const;
    /// Sends all the requests together, leaving out those that an earlier try delivered unchanged.
    void send(std::vector<Request> requests, const Receipt& receipt);
    void send(const Submission& submission, const Receipt& receipt);
    void showFailure() const;

    /// Whether a send is under way or has arrived.
    bool isSent() const { return sent; }
    void clear();
    /// Takes the fields and the spinner off the screen. A send that is under way runs on.
    void dispose();

private:
    void addField(const Field& field, QQuickItem* artwork);
    void noteOutcome(const std::vector<Request>& arrived, bool complete);

    Services& app;
    const FormLayout layout;
    std::vector<Symbol> frames;
    std::vector<std::unique_ptr<TextField>> inputs; // in the order of the layout; none once disposed
    std::vector<Subscription> bindings;
    Spinner p;
    bool sent = false;
    std::vector<Request> delivered;
    Lifetime lifetime;
};

/// The request that carries a submission to the server at `serverAddress`.
Request requestFor(const QString& serverAddress, const Submission& submission);

/// The list dialog in which a form's category is chosen.
Question categoryQuestion(const QStringList& categories);
/// The item that was picked, unless the dialog was cancelled.
std::optional<int> chosenCategory(const Answer& answer);

} // namespace kovra
