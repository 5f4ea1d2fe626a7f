#include "display/TextField.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace kovra {
namespace {

Qt::InputMethodHints hintsFor(TextField::Keyboard keyboard) {
    switch (keyboard) {
    case TextField::Plain: return Qt::ImhNoAutoUppercase;
    case TextField::Sentences: return Qt::ImhNone;
    case TextField::Email: return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    case TextField::Number: return Qt::ImhDialableCharactersOnly | Qt::ImhNoAutoUppercase;
    case TextField::DigitsOnly: return Qt::ImhDigitsOnly | Qt::ImhNoAutoUppercase;
    }
    Q_UNREACHABLE();
}

} // namespace

TextField::TextField(Stage& stage, const QString& name, QRectF rect, Keyboard keyboard, ReturnKey returnKey)
    : input(stage.create(
          "NativeField", stage.nativeLayer(),
          {{"objectName", name},
           {"inputMethodHints", hintsFor(keyboard).toInt()},
           {"digitsOnly", keyboard == DigitsOnly},
           {"returnKey", int{returnKey == ReturnKey::Next ? Qt::EnterKeyNext : Qt::EnterKeyDone}}})) {
    input->setPosition(rect.topLeft());
    input->setSize(rect.size());
}

void TextField::focus() {
    input->forceActiveFocus();
}

void TextField::dropFocus() {
    input->setFocus(false);
    QGuiApplication::inputMethod()->hide();
}

Subscription TextField::onFocusIn(Action action) {
    return onSignal(input.get(), SIGNAL(activeFocusChanged(bool)), [this, action = std::move(action)] {
        if (input->hasActiveFocus()) action();
    });
}

Subscription TextField::onReturn(Action action) {
    return onSignal(input.get(), SIGNAL(accepted()), std::move(action));
}

} // namespace kovra
