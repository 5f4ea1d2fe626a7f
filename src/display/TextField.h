#pragma once

#include "display/Stage.h"

namespace kovra {

/// A text input above all content, at a fixed rectangle of the canvas.
class TextField : Pinned {
public:
    enum Keyboard {
        Plain,
        Sentences, ///< plain, and each sentence starts with a capital
        Email,
        Number,
        DigitsOnly, ///< the number keyboard, and anything else that is typed is refused
    };
    enum class ReturnKey { Next, Done };

    TextField(Stage& stage, const QString& name, QRectF rect, Keyboard keyboard, ReturnKey returnKey);

    QString text() const { return textOf(input.get()); }
    void setText(const QString& text) { kovra::setText(input.get(), text); }
    void focus();
    void dropFocus();

    Subscription onFocusIn(Action action);
    Subscription onReturn(Action action);

private:
    Symbol input;
};

} // namespace kovra
