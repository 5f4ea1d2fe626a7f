/*
 * Wraps a native text input and its keyboard. The constructor creates the input with its hints and
 * return key, then gives it an EditRule, which cleans up or refuses each edit. The remaining
 * methods move the focus and pass on the input's signals.
 */
#include "display/TextField.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QRegularExpression>
#include <QValidator>

namespace kovra {
namespace {

Qt::InputMethodHints hintsFor(TextField::Keyboard keyboard) {
    switch (keyboard) {
    case TextField::Plain: return Qt::ImhNoAutoUppercase;
    case TextField::Sentences: return Qt::ImhNone;
    case TextField::Email: return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    // This only asks for a keyboard; unlike DigitsOnly, it does not make EditRule refuse other
    // characters.
    case TextField::Number: return Qt::ImhDialableCharactersOnly | Qt::ImhNoAutoUppercase;
    case TextField::DigitsOnly: return Qt::ImhDigitsOnly | Qt::ImhNoAutoUppercase;
    }
    Q_UNREACHABLE();
}

/// Judges each edit of a field. A pasted line break would stay unseen: at either end it is dropped, and
/// elsewhere it becomes a space.
class EditRule : public QValidator {
public:
    explicit EditRule(QQuickItem* field) : QValidator(field), field(field) {}

    State validate(QString& text, int& cursor) const override {
        static const QRegularExpression outerBreaks(R"(\A\R+|\R+\z)");
        static const QRegularExpression lineBreak(R"(\R)");
        static const QRegularExpression nonDigit("[^0-9]");
        // Counting from the end keeps the cursor behind the same letter when a break before it
        // goes: in a line break followed by "abc", cursor 3 becomes 2.
        const qsizetype afterCursor = text.size() - cursor;
        // The outer breaks go first, or they would turn into spaces too.
        text.remove(outerBreaks).replace(lineBreak, " ");
        cursor = static_cast<int>(text.size() - afterCursor);

        // Without the focus, even a field for digits may hold its prompt.
        const bool digitsOnly = field->property("digitsOnly").toBool() && field->hasActiveFocus();
        // An empty field contains no wrong character, so it is acceptable even when only digits
        // are allowed.
        return digitsOnly && text.contains(nonDigit) ? Invalid : Acceptable;
    }

private:
    const QQuickItem* field;
};

} // namespace

TextField::TextField(Stage& stage, const QString& name, QRectF rect, Keyboard keyboard, ReturnKey returnKey)
    : input(stage.create(
          "NativeField", stage.nativeLayer(),
          {{"objectName", name},
           {"inputMethodHints", hintsFor(keyboard).toInt()},
           {"digitsOnly", keyboard == DigitsOnly},
           {"returnKey", int{returnKey == ReturnKey::Next ? Qt::EnterKeyNext : Qt::EnterKeyDone}}})) {
    // The rule needs the finished field, whose properties it reads, and as its child is deleted
    // along with it.
    assign(input.get(), "validator", QVariant::fromValue<QValidator*>(new EditRule(input.get())));
    input->setPosition(rect.topLeft());
    input->setSize(rect.size());
}

void TextField::focus() {
    input->forceActiveFocus();
}

void TextField::dropFocus() {
    // Giving up the focus and hiding the keyboard are separate steps.
    input->setFocus(false);
    QGuiApplication::inputMethod()->hide();
}

Subscription TextField::onFocusIn(Action action) {
    return onSignal(input.get(), SIGNAL(activeFocusChanged(bool)), [this, action = std::move(action)] {
        // The signal also comes when the focus is lost, which must not run the action.
        if (input->hasActiveFocus()) action();
    });
}

Subscription TextField::onReturn(Action action) {
    return onSignal(input.get(), SIGNAL(accepted()), std::move(action));
}

} // namespace kovra
