/*
 * Lists the articles as rows and shows a tapped one in a single view that is used again for each.
 * The feed is parsed into `entries`, from which the rows are built bit by bit and to which their
 * tap handlers refer. Opening and closing slide the list and the article sideways together, after
 * the level and the enabled states have been switched.
 */
#include "pages/news/news.h"

namespace kovra {
namespace {

constexpr qreal rowPitch = 141;
constexpr Motion fadeIn = usualMotion.after(300ms);

} // namespace

news::news(Services& app, QQuickItem* parent) : FeedPage(app, "news", parent, "Loading News...") {
    scroller.hideFarRows(subcontainer);
    article.root()->setVisible(false);
    for (const char* button : {"_back", "_back2"})
        article.on(Touch::Press, button, [this] { toBack(); });
    loading.fetch(Request::get(app.onServer("getNews.php")),
                  [this](const QByteArray& answer) { return layOut(answer); });
}

bool news::layOut(const QByteArray& answer) {
    entries = parseNews(answer);
    buildGradually(entries.size(), [this](int index) { addRow(index); });
    return !entries.empty();
}

void news::addRow(int index) {
    const NewsEntry& entry = entries[index];
    news_cnt& row = rows.emplace_back(app, subcontainer);
    row.myimg = app.onServer(entry.image);
    row.loadImge();
    setText(row.child("_head"), entry.heading);
    // simplified() turns line breaks and runs of blanks into single spaces for the row; the
    // article view gets the description unchanged.
    setText(row.child("_cnts"), entry.description.simplified());
    setText(row.child("_date"), entry.created);
    row.root()->setY(rowPitch * index);
    tweens.fromTo(row.root(), Opacity, 0, 1, fadeIn);

    QQuickItem* hitArea = add("Sp", subcontainer, row.root()->position());
    hitArea->setObjectName(QString::number(index));
    // The handler keeps a reference into `entries`, so that list must not grow or be replaced
    // while the rows exist.
    on(Touch::StillTap, hitArea, [this, &entry] { openArticle(entry); });
}

void news::openArticle(const NewsEntry& entry) {
    enterLevel([this] { CLoseShwmore(); });
    mask->setEnabled(false);
    article.root()->setEnabled(true);
    article.root()->setVisible(true);
    article.show(entry);

    // An earlier close left the article at -W, so its start is set to W to let it enter from the
    // right again.
    tweens.fromTo(article.root(), X, display.W, 0, usualMotion);
    tweens.fromTo(article.root(), Opacity, 0, 1, fadeIn);
    tweens.to(maincontainer, X, -display.W, usualMotion);
    tweens.to(_newsicon, X, -display.W, usualMotion);
}

void news::toBack() {
    returnToTopLevel();
    // The list takes taps again at once, while the article is still sliding out.
    mask->setEnabled(true);
    article.root()->setEnabled(false);

    tweens.to(article.root(), X, -display.W, usualMotion);
    tweens.fromTo(maincontainer, X, display.W, 0, usualMotion);
    tweens.to(_newsicon, X, 0, usualMotion);
}

} // namespace kovra
