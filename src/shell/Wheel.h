#pragma once

#include "pages/View.h"

namespace kovra {

/// The rotary menu on the display's top level: the disc `sp`, which follows the finger and coasts, and
/// the piece `rt`, which travels with it but never turns.
class Wheel : public View {
public:
    /// Flies in from the right.
    explicit Wheel(Services& app);

    /// On the disc, a press that moves is a drag and opens nothing.
    void bindEntry(const QString& name, Action open);
    /// Plays the entry's pressed animation and takes it off the disc, where all the others show.
    void markOpen(const QString& name);

    void park();
    /// From now until goHome(), the wheel gets out of the way while `content` is touched.
    void hideWhileTouching(QQuickItem* content);
    void goHome();

private:
    void spinsetings();
    void moveTo(QPointF disc, QPointF piece, Motion motion);
    void setShown(bool shown);
    void showEntries();

    qreal pointerAngle() const;
    void dragger();
    void stageUpHandler();
    void squareEnterFrameHandler();

    void hidespiner();
    void showspiner() { mytimer.start(); }
    void startTimer();

    QQuickItem* const sp = child("sp");
    QQuickItem* const rt = child("rt");
    std::vector<QQuickItem*> discEntries;

    qreal _accr = 0;      ///< the disc's speed, in degrees per frame
    qreal _oldRadius = 0; ///< the pointer's angle on the previous frame
    bool _dragging = false;
    FrameCheck spinStep{display.frames, [this] { squareEnterFrameHandler(); }};

    Subscription contentPress;
    Subscription contentRelease;
    Timer mytimer{display.clock, 700ms, [this] { startTimer(); }};
};

} // namespace kovra
