/*
 * Lays the questions out side by side and slides the strip one screen per answered question,
 * collecting the answers as record text. Once the last question has moved off, a frame check opens
 * the closing form, which sends the records with the time at which the page was built.
 */
#include "pages/survey/survey.h"

namespace kovra {

survey::survey(Services& app, QQuickItem* parent)
    : FeedPage(app, "survey", parent, "Data synchronization...") {
    loading.fetch(Request::post(app.onServer("getSurvay.php")),
                  [this](const QByteArray& answer) { return layOut(answer); });
}

void survey::removeKey() {
    Page::removeKey();
    checkPage.stop();
    if (submitVisble()) cleartxt();
}

void survey::cleartxt() {
    if (submitPage) submitPage->fled_dispose();
}

bool survey::layOut(const QByteArray& answer) {
    const std::vector<SurveyQuestion> questions = parseSurvey(answer);
    for (int number = 0; const SurveyQuestion& question : questions) {
        survey_box& box =
            boxes.emplace_back(app, mycontainer, question, ++number, static_cast<int>(questions.size()));
        // Numbers start at 1 and the strip at minus one width, so question 1 is in view. With a
        // width of 480, three boxes stand at 480, 960 and 1440.
        box.root()->setX(number * display.W);
        box.on(Touch::Tap, "_next", [this, &box] { toNext(box); });
    }
    mycontainer->setX(-display.W);
    return !boxes.empty();
}

void survey::toNext(survey_box& box) {
    // Taps during a slide are dropped, because the target is reckoned from the current x.
    if (tweens.isMoving(mycontainer, X)) return;
    box.root()->setEnabled(false);
    tweens.to(mycontainer, X, mycontainer->x() - display.W, {700ms, StrongInOut});
    checkPage.arm();
    appendTxt += box.record();
}

void survey::showFormAtEnd() {
    // With those three boxes the end is -1440 - 480 = -1920, reached by the third slide.
    if (mycontainer->x() != -boxes.back().root()->x() - display.W) return;
    checkPage.stop();
    submitPage.emplace(app, root());
    submitPage->on(Touch::Tap, "_submit", [this] { submitTodab(); });
}

void survey::submitTodab() {
    if (submitPage->form.readyToSend()) passTodb();
}

void survey::passTodb() {
    Form& form = submitPage->form;
    form.send(surveyAnswers(form.sender(), form.text("_comments"), appendTxt + surveyDate(mydate)),
              {.alert = Question{"Kovra", "Thank you for completing our survey", {"Ok"}},
               .answered = [this](const Answer& answer) {
                   if (!answer.button) return;
                   completedSurevy = true;
                   appendTxt.clear();
                   cleartxt();
               }});
}

} // namespace kovra
