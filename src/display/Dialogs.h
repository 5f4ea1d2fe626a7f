#pragma once

#include "device/Clock.h"
#include "display/BackKey.h"
#include "display/Touch.h"

#include <list>
#include <optional>

namespace kovra {

struct Question {
    QString title;
    QString message;
    QStringList buttons;
    QStringList items = {}; ///< a single-choice list, with nothing picked at first
};

struct Answer {
    std::optional<int> button; ///< none if the dialog was dismissed with the Back key
    std::optional<int> item;
};

/// Alerts, list dialogs, progress spinners and toasts, in a light theme above all content.
class Dialogs : Pinned {
public:
    using Answered = std::function<void(const Answer&)>;

    Dialogs(Stage& stage, Clock& clock, Touch& touch, BackKey& back);
    ~Dialogs();

    /// Shows a dialog that closes, unanswered, when the subscription ends.
    Subscription ask(const Question& question, Answered answered);
    /// Shows a dialog that stays until it is answered, whatever becomes of the caller.
    void alert(const Question& question, Answered answered);
    /// Blocks touches while it is kept, but lets the Back key through.
    Symbol spinner(const QString& message);
    /// Shows a line for a few seconds, in place of any earlier one.
    void toast(const QString& message);
    void dismissToast() { shownToast.reset(); }

private:
    class Dialog;

    Stage& stage;
    Clock& clock;
    Touch& touch;
    BackKey& back;
    std::list<Subscription> alerts;
    Symbol shownToast;
    Subscription toastEnd;
};

} // namespace kovra
