/*
 * Builds the text fields of a form, checks what was entered and sends it. `inputs` and
 * `layout.fields` run in parallel, so an index in one fits the other. A caller asks `readyToSend`
 * and then calls `send`, which does not check again. The outbox reports which requests arrived;
 * `noteOutcome` remembers them, so that another try sends only the rest.
 */
#include "pages/Form.h"

#include <stdexcept>

namespace kovra {

Form::Form(Services& app, QQuickItem* artwork, FormLayout layout)
    : app(app), layout(std::move(layout)), p(app.display.dialogs) {
    // `this->layout`, because the parameter of that name has been moved from.
    for (const Field& field : this->layout.fields)
        addField(field, artwork);
    // A layout that asks for this must have at least one field.
    if (this->layout.focusesFirst) inputs.front()->focus();
}

void Form::addField(const Field& field, QQuickItem* artwork) {
    // The size before the push is this field's own index, so `next` is the index of the one after
    // it. Of three fields, the third gets 3, which equals the number of fields and makes it the
    // last.
    const std::size_t next = inputs.size() + 1;
    const bool last = next == layout.fields.size();
    const auto returnKey = last ? TextField::ReturnKey::Done : TextField::ReturnKey::Next;
    inputs.push_back(
        std::make_unique<TextField>(app.display, field.name, field.rect, field.keyboard, returnKey));
    TextField* input = inputs.back().get();
    input->setText(field.prompt);
    // The frame is placed within the artwork, so the artwork's resting place is taken off: a field
    // at (60, 300) on artwork resting at (20, 100) gets its frame at (40, 200).
    frames.push_back(
        app.display.create("FieldFrame", artwork,
                           {{"label", field.label}, {"field", field.rect.translated(-layout.restingPlace)}}));

    bindings.push_back(app.display.touch.on(Touch::Tap, frames.back().get(), [input] { input->focus(); }));
    // `inputs[next]` is looked up when Return is pressed, as that field does not exist yet.
    bindings.push_back(
        input->onReturn([this, input, last, next] { last ? input->dropFocus() : inputs[next]->focus(); }));
    // The prompt is ordinary text in the field, which is why `readyToSend` counts it as not filled
    // in.
    bindings.push_back(input->onFocusIn([input, prompt = field.prompt] {
        if (input->text() == prompt) input->setText({});
    }));
}

QString Form::text(const QString& name) const {
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (layout.fields[i].name == name) return inputs[i]->text();
    // After `dispose` there are no inputs, and every name ends here.
    throw std::logic_error("the form has no field " + name.toStdString());
}

Sender Form::sender() const {
    Sender sender;
    // The name is whatever the first field holds. Email and phone are found by their keyboard, and
    // the last such field wins.
    sender.name = text(layout.fields.front().name);
    for (const Field& field : layout.fields) {
        if (field.keyboard == TextField::Email) sender.email = text(field.name);
        if (field.keyboard == TextField::Number || field.keyboard == TextField::DigitsOnly)
            sender.phone = text(field.name);
    }
    return sender;
}

bool Form::readyToSend() const {
    // Refuses while a send is under way, after one that succeeded, and once the form is disposed.
    if (sent || inputs.empty()) return false;
    const auto unfilled = [this](const Field& field) {
        const QString entry = text(field.name);
        return !field.optional && (entry.isEmpty() || entry == field.prompt);
    };
    if (std::any_of(layout.fields.begin(), layout.fields.end(), unfilled))
        app.display.dialogs.toast(layout.incomplete);
    else if (!isValidUserEmail(sender().email))
        app.display.dialogs.toast("Please enter a VALID email address");
    else
        return true;
    return false;
}

void Form::send(const Submission& submission, const Receipt& receipt) {
    send({requestFor(app.settings.server.base, submission)}, receipt);
}

void Form::send(std::vector<Request> requests, const Receipt& receipt) {
    // Drops what arrived in an earlier try. If a photo got through but its form did not, only the
    // form goes again; a request that has changed is no longer equal and is sent.
    std::erase_if(requests, [this](const Request& request) {
        return std::find(delivered.begin(), delivered.end(), request) != delivered.end();
    });
    sent = true;
    app.display.dialogs.dismissToast(); // what it said of the last try no longer holds
    if (layout.showsSpinner) p.show(pleaseWait);

    // The outcome may come after this form has gone, so it reaches the form only through guards.
    const auto tellForm =
        lifetime.guard([this, received = receipt.received](const auto& arrived, bool complete) {
            noteOutcome(arrived, complete);
            if (complete && received) received();
        });
    const auto passAnswer = lifetime.guard([answered = receipt.answered](const Answer& answer) {
        if (answered) answered(answer);
    });
    // The dialogs are captured directly, so the user learns the outcome even when the form has
    // gone. `expected` counts what is sent this time: one arrival out of two is a failure.
    app.outbox.send(requests, [&dialogs = app.display.dialogs, tellForm, passAnswer, failure = layout.failure,
                               toast = receipt.toast, alert = receipt.alert,
                               expected = requests.size()](const std::vector<Request>& arrived) {
        const bool complete = arrived.size() == expected;
        tellForm(arrived, complete);
        if (!complete) return dialogs.toast(failure);
        if (!toast.isEmpty()) dialogs.toast(toast);
        if (alert) dialogs.alert(*alert, passAnswer);
    });
}

void Form::noteOutcome(const std::vector<Request>& arrived, bool complete) {
    p.dispose();
    // A failure opens the form for another try; a success keeps it shut.
    sent = complete;
    // Only the newest request to each address counts: a photo may have replaced another of the same name.
    for (const Request& request : arrived) {
        std::erase_if(delivered, [&request](const Request& earlier) { return earlier.url == request.url; });
        delivered.push_back(request);
    }
}

void Form::showFailure() const {
    app.display.dialogs.toast(layout.failure);
}

void Form::clear() {
    // The fields are left blank, without their prompts.
    for (const auto& input : inputs)
        input->setText({});
}

void Form::dispose() {
    // The bindings go first, as their actions hold plain pointers to the inputs.
    bindings.clear();
    inputs.clear();
    p.dispose();
}

Request requestFor(const QString& serverAddress, const Submission& submission) {
    // The two parts are joined as they stand, so one of them must bring the slash.
    return Request::post(serverAddress + submission.path, submission.form, Lane::Send);
}

Question categoryQuestion(const QStringList& categories) {
    return {"Select Category", "Message", {"OK", "Cancle"}, categories};
}

std::optional<int> chosenCategory(const Answer& answer) {
    // Button 0 is the first in the question's list, "OK". Any other answer counts as no choice.
    return answer.button == 0 ? answer.item : std::nullopt;
}

} // namespace kovra
