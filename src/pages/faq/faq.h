#pragma once

#include "pages/Page.h"
#include "protocol/Feeds.h"

namespace kovra {

/// The packaged questions and answers, as an accordion of boxes that each cover the one before.
class faq : public Page {
public:
    faq(Services& app, QQuickItem* parent);

private:
    void loadXML();
    void prepareMenu(const QByteArray& xml);
    void placeItemsOnStage(const FaqMenu& menu);
    QQuickItem* addToStack(const QString& symbol);
    /// Opens one box, and so closes the others.
    void moveItem(int index);

    QQuickItem* const menuContainer = child("menuContainer");
    std::vector<QQuickItem*> stack; // the boxes, and a footer that covers the last one's answer
    Subscription reading;
};

} // namespace kovra
