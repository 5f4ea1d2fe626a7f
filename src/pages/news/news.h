#pragma once

#include "pages/FeedPage.h"
#include "pages/news/new_fullview.h"
#include "pages/news/news_cnt.h"

namespace kovra {

/// The news: a list of rows, and the article of the row that was tapped.
class news : public FeedPage {
public:
    news(Services& app, QQuickItem* parent);

    /// Returns from the article to the list.
    void toBack();

private:
    bool layOut(const QByteArray& answer);
    void addRow(int index);
    void openArticle(const NewsEntry& entry);
    void CLoseShwmore() { toBack(); }

    QQuickItem* const mask = child("masker");
    QQuickItem* const maincontainer = child("maincontainer");
    QQuickItem* const subcontainer = child("subcontainer");
    QQuickItem* const _newsicon = child("_newsicon");
    Scroller scroller{display, maincontainer, mask->height() - 370, mask};
    std::vector<NewsEntry> entries;
    std::list<news_cnt> rows;
    new_fullview article{app, root()};
};

} // namespace kovra
