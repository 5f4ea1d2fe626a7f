/*
 * Shows a question with four answers and remembers the clip tapped last. The record is read back
 * from that clip's texts, so it may be asked for only after a tap, which the disabled `_next`
 * ensures.
 */
#include "pages/survey/survey_box.h"

namespace kovra {

survey_box::survey_box(Services& app, QQuickItem* parent, const SurveyQuestion& question, int number,
                       int total)
    : View(app, "survey_box", parent) {
    assign(root(), "number", number);
    assign(root(), "total", total);
    setText(child("Q1"), question.question);
    _next->setOpacity(0.3);
    _next->setEnabled(false);

    for (int index = 0; const char* name : {"a", "b", "c", "d"}) {
        QQuickItem* clip = childOf(answrs, name);
        setText(childOf(clip, "Q1"), question.question);
        setText(childOf(clip, "ans"), question.answers.at(index));
        // The capture is evaluated after at(index), so clips a to d take answers 0 to 3 and states
        // 1 to 4.
        on(Touch::Tap, clip, [this, clip, state = ++index] { getansw(clip, state); });
    }
}

QString survey_box::record() const {
    return surveyRecord(textOf(childOf(chosen, "Q1")), textOf(childOf(chosen, "ans")));
}

void survey_box::getansw(QQuickItem* clip, int state) {
    setText(childOf(clip, "_selected"), "true");
    setState(answrs, state);
    tweens.play(childOf(answrs, "chk"));
    // Only the first choice fades `_next` in.
    if (std::exchange(chosen, clip)) return;
    _next->setEnabled(true);
    tweens.to(_next, Opacity, 1, gentleMotion);
}

} // namespace kovra
