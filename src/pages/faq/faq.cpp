/*
 * Builds an accordion from the packaged XML: the file is read and parsed, the boxes are placed,
 * and taps then move them. All boxes lie in one stack, each covering the end of the one before,
 * and a box is opened by shifting those after it downwards. The footer is the last entry of the
 * stack, so it moves with the boxes.
 */
#include "pages/faq/faq.h"

namespace kovra {
namespace {

// The boxes stand 50 apart until the first move, which draws them together to 43.
constexpr qreal startingPitch = 50;
constexpr qreal restingPitch = 43;
/// An open box's own header, and its last 32 px, which stay covered.
constexpr qreal notOpened = 75;

} // namespace

faq::faq(Services& app, QQuickItem* parent) : Page(app, "faq", parent) {
    loadXML();
}

void faq::loadXML() {
    reading = app.http.send(Request::get("faq/faq.xml"), [this](const Response& response) {
        // A failed read still goes on to prepareMenu(), where a body without questions brings up
        // the notice.
        if (!response.ok) qDebug() << "cannot load xml file";
        prepareMenu(response.body);
    });
}

void faq::prepareMenu(const QByteArray& xml) {
    const FaqMenu menu = parseFaq(xml);
    if (menu.MENU_ARRAY.empty()) return child("notice")->setVisible(true);
    placeItemsOnStage(menu);
}

void faq::placeItemsOnStage(const FaqMenu& menu) {
    for (int index = 0; const FaqMenu::Item& item : menu.MENU_ARRAY) {
        QQuickItem* box = addToStack("faq_box");
        box->setObjectName(QString("Item-%1").arg(index));
        QQuickItem* buttonBack = childOf(box, "buttonBack");
        buttonBack->setCursor(Qt::PointingHandCursor);
        setText(childOf(box, "number_txt"), item.Numbs);
        setText(childOf(box, "q_txt"), item.Ititle);

        // The index goes up here, once for each box; the handler keeps the value from before.
        const auto prepareMove = [this, opened = index++] { moveItem(opened); };
        on(Touch::Tap, buttonBack, prepareMove);
        if (menu.MOVE_ON_MOUSE_OVER) on(Touch::Hover, buttonBack, prepareMove);

        if (item.IcontentType == "text") {
            setText(childOf(box, "ans_txt"), item.IcontentData);
            childOf(box, "ans_txt")->setVisible(true);
        } else if (item.IcontentType == "image/jpg") {
            PictureLoader& picture = addPicture(box, Fit::Natural, {display.W, display.H});
            picture.item()->setY(27);
            picture.load(item.IcontentData);
        }
    }
    addToStack("FaqFooter");
    // OPENED_MENU counts from 1, so 3 opens stack[2]; a value outside the list leaves the boxes at
    // their starting places.
    if (menu.OPENED_MENU >= 1 && menu.OPENED_MENU <= std::ssize(menu.MENU_ARRAY))
        moveItem(menu.OPENED_MENU - 1);
}

QQuickItem* faq::addToStack(const QString& symbol) {
    return stack.emplace_back(
        add(symbol, menuContainer, {0, startingPitch * static_cast<qreal>(stack.size())}));
}

void faq::moveItem(int index) {
    // If box 1 is 200 high, the room is 200 - 75 = 125: boxes 0 and 1 go to 0 and 43, box 2 to 86
    // + 125 = 211. Every place is worked out anew, so a box opened earlier is covered again
    // without being remembered.
    const qreal room = extentOf(stack[index]).height() - notOpened;
    for (int place = 0; place < std::ssize(stack); ++place) {
        const qreal posY = restingPitch * place;
        tweens.to(stack[place], Y, place > index ? posY + room : posY, {500ms, BackOut});
    }
}

} // namespace kovra
