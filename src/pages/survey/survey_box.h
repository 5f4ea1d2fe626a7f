#pragma once

#include "pages/View.h"
#include "protocol/Records.h"

namespace kovra {

/// One question with its four answers. `_next`, which its page binds, takes taps once one is marked.
class survey_box : public View {
public:
    survey_box(Services& app, QQuickItem* parent, const SurveyQuestion& question, int number, int total);

    /// The question and the answer tapped last, as a record of the survey's result.
    QString record() const;

private:
    void getansw(QQuickItem* clip, int state);

    QQuickItem* const _next = child("_next");
    QQuickItem* const answrs = child("answrs");
    QQuickItem* chosen = nullptr;
};

} // namespace kovra
