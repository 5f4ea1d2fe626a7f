/*
 * Shows question dialogs, a spinner and toasts on their layers of the stage. A question lives in a
 * Dialog object, which the subscription from ask() keeps alive. Pressing a button or the Back key
 * leads to close(), which clears the dialog away and then passes on the answer. alert() keeps its
 * subscriptions in a list of its own, while a toast is ended by a timer.
 */
#include "display/Dialogs.h"

namespace kovra {
namespace {

constexpr Duration longToast = 3500ms;

// A negative index means that nothing is chosen and gives no value; 0 is the first entry.
std::optional<int> indexIn(const QQuickItem* dialog, const char* property) {
    const int index = dialog->property(property).toInt();
    return index < 0 ? std::nullopt : std::optional(index);
}

} // namespace

class Dialogs::Dialog : Pinned {
public:
    Dialog(Stage& stage, Touch& touch, BackKey& back, const Question& question, Answered answered)
        : box(stage.create("QuestionDialog", stage.dialogLayer(),
                           {{"title", question.title},
                            {"message", question.message},
                            {"buttons", question.buttons},
                            {"items", question.items}})),
          answered(std::move(answered)), dismissal(back.capture([this] { close({}); })),
          buttonPress(onSignal(box.get(), SIGNAL(pressedButtonChanged()), [this, &touch] {
              touch.ignoreSecondTap();
              close({indexIn(box.get(), "pressedButton"), indexIn(box.get(), "pickedItem")});
          })) {}

private:
    void close(const Answer& answer) {
        // Both triggers end before the box goes, so a dialog answers at most once.
        buttonPress.reset();
        dismissal.reset();
        box.reset();
        answered(answer); // may destroy this dialog
    }

    // Declared before the subscriptions and so destroyed after them: they end while the box still
    // exists.
    Symbol box;
    Callback<const Answer&> answered;
    Subscription dismissal;
    Subscription buttonPress;
};

Dialogs::Dialogs(Stage& stage, Clock& clock, Touch& touch, BackKey& back)
    : stage(stage), clock(clock), touch(touch), back(back) {}

Dialogs::~Dialogs() = default;

Subscription Dialogs::ask(const Question& question, Answered answered) {
    return Subscription::keeping(std::make_unique<Dialog>(stage, touch, back, question, std::move(answered)));
}

void Dialogs::alert(const Question& question, Answered answered) {
    // The entry is made first so that the callback knows which one to erase. Adding or erasing
    // other alerts leaves a list iterator valid.
    const auto place = alerts.emplace(alerts.end());
    *place = ask(question, [this, place, answered = std::move(answered)](const Answer& answer) {
        alerts.erase(place);
        answered(answer);
    });
}

Symbol Dialogs::spinner(const QString& message) {
    return stage.create("SpinnerDialog", stage.dialogLayer(), {{"message", message}});
}

void Dialogs::toast(const QString& message) {
    shownToast = stage.create("Toast", stage.toastLayer(), {{"message", message}});
    // Replacing the timer keeps that of an earlier toast from cutting this one short.
    toastEnd = clock.after(longToast, [this] { dismissToast(); });
}

} // namespace kovra
