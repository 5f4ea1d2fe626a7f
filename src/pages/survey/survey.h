#pragma once

#include "pages/FeedPage.h"
#include "pages/survey/survey_box.h"
#include "pages/survey/survySUbmit.h"

namespace kovra {

/// The customer survey: a strip of questions, then a closing form that sends the answers.
class survey : public FeedPage {
public:
    survey(Services& app, QQuickItem* parent);

    /// True once the answers have arrived and the user has confirmed the alert.
    bool completedSurevy = false;
    /// Whether the closing form is shown and not yet sent.
    bool submitVisble() const { return submitPage && !submitPage->form.isSent(); }

    void removeKey() override;
    /// Disposes the closing form's fields, if there are any.
    void cleartxt();

private:
    bool layOut(const QByteArray& answer);
    void toNext(survey_box& box);
    void showFormAtEnd();
    void submitTodab();
    void passTodb();

    const QDateTime mydate = app.localTime();
    QQuickItem* const mycontainer = child("mycontainer");
    std::list<survey_box> boxes;
    QString appendTxt; ///< the answers so far, as record text
    std::optional<survySUbmit> submitPage;
    FrameCheck checkPage{display.frames, [this] { showFormAtEnd(); }};
};

} // namespace kovra
