#include "display/BackKey.h"

#include <QKeyEvent>
#include <QWindow>

namespace kovra {
namespace {

bool isBack(const QKeyEvent& key) {
    return key.key() == Qt::Key_Back || key.key() == Qt::Key_Escape ||
           (key.key() == Qt::Key_Left && key.modifiers().testFlag(Qt::AltModifier));
}

} // namespace

BackKey::BackKey(QWindow& window) {
    window.installEventFilter(this);
}

Subscription BackKey::listen(std::function<void(BackPress&)> handler) {
    return pressed.listen([handler = std::move(handler)](BackPress& press) {
        if (!press.stopped) handler(press);
    });
}

Subscription BackKey::capture(Action action) {
    return captors.emplace_back(std::move(action)).subscription();
}

bool BackKey::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!isBack(key)) return false;
        if (event->type() == QEvent::KeyPress && !key.isAutoRepeat()) press();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::BackButton) return false;
        if (event->type() == QEvent::MouseButtonPress) press();
        return true;
    default: return false;
    }
}

void BackKey::press() {
    std::erase_if(captors, std::mem_fn(&Callback<>::revoked));
    if (!captors.empty()) {
        const Callback<> newest = captors.back();
        return newest();
    }
    BackPress press;
    pressed.fire(press);
    if (!press.defaultPrevented) leaving.fire();
}

} // namespace kovra
