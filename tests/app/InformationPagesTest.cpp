/*
 * Drives the information pages through AppTest and checks what then stands on the screen. A test
 * prepares replies with http.serve or http.script, or leaves a request open and settles it later
 * with http.answer or http.fail. In between it opens entries, taps and advances the clock by hand,
 * so the order and length of the advances are part of what is tested: they decide whether a slide,
 * a time limit or a late reply has been reached. An empty leftovers() at the end of a test shows
 * that closing a page left nothing behind.
 */
#include "device/Files.h"
#include "pages/loyalty/Hm.h"
#include "pages/properties/ownedBykv.h"
#include "pages/properties/village.h"
#include "support/TestApp.h"

#include <QDesktopServices>

namespace kovra::testing {
namespace {

// The last row of a fully scrolled list has to end above this scene y, or the wheel parked at the
// bottom would cover it.
constexpr qreal topOfParkedWheel = 632;

// Adds gestures and picture lookups to AppTest. The gestures include the time their motion needs,
// so a test can check positions straight after them.
class PagesTest : public AppTest {
protected:
    // Each flick drags 350 px upwards and then waits for the coasting to finish. Surplus flicks do
    // no harm, because the content stops at the end of its range, so four serve short and long
    // pages alike.
    void scrollToEnd() {
        for (int flick = 0; flick < 4; ++flick) {
            drag({240, 550}, {240, 200}, 5);
            advance(3s);
        }
    }
    // The drag is centred on x = 240, so -300 runs from 390 to 90 and asks for the next page,
    // while a positive distance asks for the previous one. The wait lets the strip settle before
    // its x is read.
    void swipe(qreal distance) {
        drag({240 - distance / 2, 400}, {240 + distance / 2, 400});
        advance(1500ms);
    }
    // Maps the picture into scene coordinates, so scaling and the strip's offset are included.
    // With no picture shown the result is a null rectangle, which fails a comparison instead of
    // crashing the test.
    QRectF shownPicture() {
        const QQuickItem* picture = findShown(display.window(), "picture");
        return picture ? picture->mapRectToScene(picture->boundingRect()) : QRectF();
    }
    // Counts pictures by their width: an item without decoded content is 0 wide, so the count
    // tells how many the preview holds in memory and not how many pages it has.
    int decodedPictures() {
        const QList<QQuickItem*> pictures = findAll(item("gallery_preview"), "picture");
        return static_cast<int>(std::count_if(pictures.begin(), pictures.end(),
                                              [](auto* picture) { return picture->width() > 0; }));
    }
};

TEST_F(PagesTest, ScrolledContentCoastsBouncesAndRestsWithinItsRange) {
    open("_about");
    drag({240, 300}, {240, 500});
    // Beyond its range the page yields only 0.4 of the finger's way: 200 px give 80. Once released
    // it has to return to exactly 0.
    EXPECT_NEAR(item("_page")->y(), 80, 1);
    advance(2s);
    EXPECT_EQ(item("_page")->y(), 0);

    drag({240, 500}, {240, 400});
    // Within the range the page follows the finger one to one, 100 px for 100 px; what it gains
    // after the release is coasting.
    EXPECT_EQ(item("_page")->y(), -100);
    advance(2s);
    EXPECT_LT(item("_page")->y(), -250);
    scrollToEnd();
    EXPECT_EQ(place("_page").bottom(), 800);
}

TEST_F(PagesTest, TheContentThatNoMenuEntryShowsScrollsToo) {
    // These two views are built directly on the top level, as no menu entry leads to them. The
    // pointer lives inside the loop, so the first view is destroyed before the second one takes
    // the drags.
    for (const bool isVillage : {true, false}) {
        std::unique_ptr<View> view;
        if (isVillage)
            view = std::make_unique<village>(services, display.topLevel());
        else
            view = std::make_unique<Hm>(services, display.topLevel());
        scrollToEnd();
        EXPECT_LT(view->child("_page")->y(), 0);
    }
}

TEST_F(PagesTest, ALoadThatComesToNothingEndsInAQuietLine) {
    // Pairs a menu entry with a part of the address that its page loads from.
    const std::vector<std::pair<const char*, const char*>> feeds{{"_news", "getNews.php"},
                                                                 {"_gallery", "gallery.xml"},
                                                                 {"kv_announcements", "getAnnounce.php"},
                                                                 {"_survey", "getSurvay.php"}};
    // The four ways a load can come to nothing: a failed request, XML that breaks off, sound XML
    // without entries, and no reply for 30 s. The last one ignores the feed, since it just lets
    // time pass.
    const std::vector<std::function<void(const QString&)>> endings{
        [this](const QString& feed) { http.fail(feed); },
        [this](const QString& feed) { http.answer(feed, "<r><cut"); },
        [this](const QString& feed) { http.answer(feed, "<r/>"); }, [this](const QString&) { advance(30s); }};
    for (const auto& [entry, feed] : feeds) {
        for (const auto& end : endings) {
            open(entry);
            EXPECT_FALSE(findTapPoint(display.window(), "header")) << "the spinner blocks touches";
            end(feed);
            // The outcome is the same for all four endings: the notice stands on the page itself
            // and no toast appears.
            EXPECT_TRUE(!spinning() && shown("notice") && toast().isEmpty()) << entry;
            pressBack();
        }
        open(entry);
        pressBack();
        // Here the request is still open when Back is pressed, so a count of 0 means that closing
        // the page withdrew it.
        EXPECT_EQ(http.waiting(feed), 0) << "Back gets past the spinner, and abandons the load";
        EXPECT_EQ(leftovers(), "");
    }
}

TEST_F(PagesTest, PropertiesLeadToDirectionsAndBackOneLevelAtATime) {
    http.serve("properties/Buildings.xml", propertiesFeed(14));
    open("_pro");
    tap("_buildings");
    EXPECT_EQ(text("tx"), "Buildings");
    EXPECT_EQ(item("4")->position(), QPointF(138, 138));
    scrollToEnd();
    // The drags began and ended on top of the properties. None of them may count as a tap, or a
    // map would have opened.
    EXPECT_EQ(count("g_map"), 0);
    EXPECT_LT(place("13").bottom(), topOfParkedWheel);

    tap("13");
    position.fix.fire({1.5, -2});
    // A position source may report again. The first fix starts the directions and the second must
    // not load them anew, hence exactly one address below.
    position.fix.fire({9, 9});
    EXPECT_EQ(browser.addresses,
              QByteArrayList{"http://example.org/mymap.php?location_start=1.5,-2+&location_end=+25.13,51.5"});
    // The spinner outlasts 25 s with a page on its way and goes when the browser reports it as
    // loaded. The list's own button stays out of reach because the map lies over it.
    advance(25s);
    EXPECT_TRUE(spinning());
    browser.progress.fire(Browser::Progress::Loaded);
    EXPECT_FALSE(spinning() || findTapPoint(display.window(), "_proback"));

    pressBack();
    // Neither count can be negative, so a sum of 0 proves that both the map and its browser view
    // are gone.
    EXPECT_EQ(count("g_map") + browser.openViews(), 0);
    pressBack();
    EXPECT_EQ(text("tx"), "Our properties");
    tap("_buildings");
    // The list had been scrolled to its end before it was closed. Its first property is back at
    // 180, so a reopened list starts from the top.
    EXPECT_EQ(place("0").top(), 180);
    tap("_proback");
    pressBack();
    EXPECT_EQ(leftovers(), "");
}

TEST_F(PagesTest, TheMapNeverWaitsForEver) {
    http.serve("Compounds.xml", propertiesFeed(1));
    open("_pro");
    tap("_comp");

    tap("0");
    pressBack();
    // The fix comes after the map was closed. It must not open the browser, and the wait that was
    // given up must not end in a toast.
    position.fix.fire({});
    advance(18s);
    EXPECT_TRUE(!spinning() && toast().isEmpty() && browser.addresses.isEmpty());

    tap("0");
    // No fix comes this time. The wait ends with a toast and closes the map by itself, which is
    // why the next tap can reach the property again.
    advance(19100ms);
    EXPECT_EQ(toast(), "Your location could not be determined, Please check your network connection");
    EXPECT_EQ(count("g_map"), 0);

    // With a fix at hand the page itself can still fail, either by report or by 30 s of silence.
    // Unlike a missing position this leaves the map open with a notice, so the test has to close
    // it with its button.
    for (const Action& end : std::initializer_list<Action>{
             [this] { browser.progress.fire(Browser::Progress::Failed); }, [this] { advance(30s); }}) {
        tap("0");
        position.fix.fire({});
        end();
        EXPECT_TRUE(!spinning() && says("The directions could not be loaded just now."));
        tap("_back");
    }

    tap("0");
    position.fix.fire({});
    // Drawn is less than Loaded, but there is something to see. The time limit then ends the
    // spinner without replacing the page by the notice.
    browser.progress.fire(Browser::Progress::Drawn);
    advance(30s);
    EXPECT_TRUE(!spinning() && !shown("notice") && browser.openViews() == 1) << "a drawn page is kept";
}

TEST_F(PagesTest, ThePropertyGridSlidesRightOffTheScreen) {
    http.serve("Compounds.xml", propertiesFeed(1));
    open("_pro");
    tap("_comp");
    pressKey(Qt::Key_Back);
    // The list still exists at 470 ms, with its left edge at 480, the full width. This pins both
    // the direction and the length of the slide.
    advance(470ms);
    EXPECT_NEAR(place("0").left(), 480, 0.1);
}

TEST_F(PagesTest, APropertyListCanBeLeftWhileItLoadsOrWhenItFailed) {
    open("_pro");
    tap("_comp");
    pressBack();
    // Leaving during the load has to end the spinner and withdraw the request, or the second visit
    // would meet the reply meant for the first.
    EXPECT_TRUE(!spinning() && http.waiting("Compounds.xml") == 0);
    tap("_comp");
    http.fail("Compounds.xml");
    advance(1s);
    EXPECT_TRUE(shown("notice"));
    tap("_proback");
    EXPECT_TRUE(shown("_kvpro") && !shown("notice"));
}

TEST_F(PagesTest, TheTowersKeepTheirScrollPosition) {
    open("_pro");
    tap("_ourPro");
    scrollToEnd();
    pressBack();
    tap("_ourPro");
    // 800 is the bottom edge reached by scrolling before Back. The towers return to that place,
    // whereas the lists loaded from a feed return to their top.
    EXPECT_EQ(place("_page").bottom(), 800);
}

TEST_F(PagesTest, ThePackagedListsNeedNoServerAndKeepTheirMapOpen) {
    open("_about");
    const ownedBykv owned(services, display.topLevel());
    // Nothing is served in this test, and the spinner is checked without advancing time first, so
    // the list must come from the packaged files.
    tapNow("_comp");
    EXPECT_FALSE(spinning());
    advance(1s);
    EXPECT_EQ(item("thumbcontainer")->position(), QPointF(18, 70));
    tap(quoted("Oak Court"));
    // No position is ever reported here. After 21 s the map of a loaded list would have closed
    // with a toast, but this one stays until its button is tapped.
    advance(21s);
    EXPECT_TRUE(shown("g_map"));
    tap("_back");
    EXPECT_EQ(count("g_map"), 0);
    pressBack();
    EXPECT_TRUE(owned.mychild);
}

TEST_F(PagesTest, NewsRowsOpenTheirArticles) {
    // The escaped tags reach the page as the literal text <b>Long</b> once the XML is read, and
    // the 400 repeated words make the article long enough to scroll.
    http.serve("getNews.php", newsFeed(9).replace("Story 8", "&lt;b&gt;Long&lt;/b&gt; " +
                                                                 QByteArray("story ").repeated(400)));
    http.serve("example.org/news8.jpg", samplePicture({600, 2400}));
    open("_news");
    EXPECT_EQ(place("3").top(), 583);
    scrollToEnd();
    EXPECT_LT(place("8").bottom(), topOfParkedWheel);

    tap("8");
    // Plain text keeps tags that come with the feed from being interpreted as formatting.
    EXPECT_EQ(item("_cnts")->property("textFormat").toInt(), Qt::PlainText);
    // The picture is fitted to the width: 600 px shrink to 480, a factor of 0.8, so 2400 px become
    // 1920.
    EXPECT_EQ(extentOf(item("_img")).size(), QSizeF(480, 1920));
    scrollToEnd();
    EXPECT_NEAR(place("_cnts").bottom(), 620, 1);

    press(place("_back2").center());
    release();
    advance(1s);
    tap("7");
    EXPECT_TRUE(says("Story 7") && says("Day 7"));
    // No picture has come for this story. An empty extent shows that the tall one from story 8 was
    // not carried over.
    EXPECT_TRUE(extentOf(item("_img")).isEmpty());
    pressBack();
    EXPECT_TRUE(shown("7"));
    pressBack();
    EXPECT_EQ(leftovers(), "");
}

TEST_F(PagesTest, GalleryCellsTakeTapsOnceTheirThumbnailHasCome) {
    http.serve("example.org/gallery/xml/gallery.xml", galleryFeed(7, {190, 150}));
    open("_gallery");
    EXPECT_EQ(item("4")->position(), QPointF(198, 158));
    EXPECT_EQ(item(quoted("Caption 4"))->parentItem()->position(), QPointF(198, 275));
    EXPECT_EQ(findAll(item("gallery"), "_preloader")[4]->position(), QPointF(298, 238));

    // One failed thumbnail does not end the wait, as others are still on their way.
    http.fail("thumb0.jpg");
    EXPECT_TRUE(spinning());
    http.answer("gallery/thumb4.jpg", samplePicture({1600, 400}));
    advance(2s);
    // Fitted into a cell of 190 by 150, a picture of 1600 by 400 is limited by its width: 400 *
    // 190 / 1600 = 47.5.
    EXPECT_EQ(childOf(item("4"), "picture")->size(), QSizeF(190, 47.5));
    // Only thumb4 has arrived, so this tap opens nothing, while the tap on Caption 4 opens the
    // preview at page 4, which is -1920 on the strip.
    tapAt({100, 180});
    EXPECT_EQ(count("gallery_preview"), 0);

    tap(quoted("Caption 4"));
    EXPECT_EQ(item("_loader")->x(), -4 * 480);
    // The notice appears after all seven pictures have failed, since a single one that arrives
    // would be worth showing.
    for (int picture = 0; picture < 7; ++picture)
        http.fail(QString("gallery/full%1.jpg").arg(picture));
    EXPECT_TRUE(!spinning() && says("The pictures could not be loaded just now."));
}

TEST_F(PagesTest, ThePreviewSwipesAndHoldsOnlyNearbyPicturesDecoded) {
    http.serve("gallery.xml", galleryFeed(20));
    http.serve(".jpg", samplePicture({600, 900}));
    open("_gallery");
    scrollToEnd();
    EXPECT_LT(place("19").bottom(), topOfParkedWheel);
    tap("16");
    // Page 16 and two neighbours on either side, 14 to 18, are decoded. At page 18 the count below
    // is 4, for 16 to 19, because the strip ends there.
    EXPECT_EQ(decodedPictures(), 5);
    // A swipe of 30 px is too short and falls back to page 16, while 100 px is enough to turn. At
    // page 19, the last, a further swipe leads nowhere, and the final one goes back to 18.
    for (const auto& [distance, page] :
         {std::pair{-30, 16}, {-100, 17}, {-300, 18}, {-300, 19}, {-300, 19}, {300, 18}}) {
        swipe(distance);
        EXPECT_EQ(item("_loader")->x(), -480 * page);
        // 600 by 900 fitted to a width of 480 gives a height of 720, centred in 800 with 40 px
        // above and below.
        EXPECT_EQ(shownPicture(), QRectF(0, 40, 480, 720));
    }
    EXPECT_EQ(decodedPictures(), 4);

    // The key press is followed at once by a tap on another cell. The preview that is closing has
    // to be gone before the new one is built, or 40 backgrounds would be counted instead of 20.
    pressKey(Qt::Key_Back);
    tap("15");
    EXPECT_EQ(count("gallery_bg"), 20) << "reopening finishes the close first";
    tap("back_btn");
    EXPECT_EQ(count("gallery_bg"), 0);
    pressBack();
    EXPECT_EQ(leftovers(), "");
}

TEST_F(PagesTest, AnnouncementsAreStretchedOverCellsThatSnap) {
    // Puts an element the page does not know into each announcement. It must not add a cell or
    // spoil the reading.
    http.serve("getAnnounce.php", announcementsFeed(3).replace("</announcement>", "<other/></announcement>"));
    open("kv_announcements");
    EXPECT_EQ(count("anoceloader"), 3);
    EXPECT_TRUE(spinning());
    http.answer("example.org/poster1.jpg", samplePicture({100, 50}));
    advanceFrames(1);
    swipe(-300);
    EXPECT_EQ(item("_pages")->x(), -480);
    // The poster is twice as wide as high, yet takes the exact size of its cell, so its
    // proportions are not kept.
    EXPECT_EQ(shownPicture().size(), item("_loader")->size());
}

TEST_F(PagesTest, ThePreviewDownloadsEachPictureOnce) {
    // Spaces after the picture data make a body of more than 1 MiB that still decodes. Twenty of
    // these give the memory that holds downloads a real load.
    const QByteArray photo = samplePicture({200, 100}) + QByteArray(1 << 20, ' ');
    http.serve("gallery.xml", galleryFeed(20));
    http.serve("thumb0.jpg", photo);
    open("_gallery");
    advance(1s);
    tap("0");
    http.answer("full0.jpg", photo);
    advance(1s);
    swipe(-300); // nears a picture that is still on its way
    swipe(300);
    for (int picture = 1; picture < 20; ++picture)
        http.answer(QString("full%1.jpg").arg(picture), photo);
    // The first round walks to page 19 and the second back to page 0, so pictures are released on
    // the way and needed again later.
    for (const qreal distance : {-300, 300}) {
        for (int page = 1; page < 20; ++page) {
            swipe(distance);
            // A picture smaller than the screen is not enlarged, only centred: (480 - 200) / 2 =
            // 140 and (800 - 100) / 2 = 350. The assertion stops at the first wrong page, as the
            // pages after it would be wrong as well.
            ASSERT_EQ(shownPicture(), QRectF(140, 350, 200, 100));
        }
    }
    for (int picture = 0; picture < 20; ++picture)
        EXPECT_EQ(http.sent(QString("full%1.jpg").arg(picture)).size(), 1) << picture;
}

TEST_F(PagesTest, OnceTheSpoolIsFullFarPicturesWaitUntilTheyAreNear) {
    const QByteArray photo = samplePicture({200, 100});
    // The spool has room for exactly one copy of the photo, though three loaders share it.
    Spool spool(photo.size());
    std::array<std::optional<PictureLoader>, 3> pictures;
    for (auto& picture : pictures) {
        picture.emplace(http, worker, display.topLevel(), Fit::Natural, QSizeF(200, 200));
        picture->keepIn(spool);
        picture->load("far.jpg");
        picture->sleep();
    }
    http.answer("far.jpg", photo);
    http.answer("far.jpg", photo);
    // With the spool full and the loaders asleep no request is left open. A picture without a
    // stored copy asks again when it is woken, not before.
    EXPECT_EQ(http.waiting("far.jpg"), 0);

    http.serve("far.jpg", photo);
    for (auto& picture : pictures) {
        picture->wake();
        advanceFrames(1);
        EXPECT_EQ(picture->item()->width(), 200);
    }
    // Three first requests and one repeat for each of the two pictures that found no room. The
    // third picture wakes from its stored copy.
    EXPECT_EQ(http.sent("far.jpg").size(), 3 + 2);
}

TEST_F(PagesTest, NoPageSaysThatItHasNothingWhileItsPicturesAreOnTheirWay) {
    http.script = [](const Request& request) {
        // Feeds are answered at once and pictures after 40 s, which opens a gap in which the page
        // knows its entries but can show none of them.
        return std::pair{request.lane == Lane::Picture ? 40s : 0s,
                         Response{true, 200, soundAnswer(request, 6, 3)}};
    };
    for (const char* entry : {"kv_announcements", "_gallery"}) {
        open(entry);
        // After 30 s the spinner has given up, but pictures are still due, so the notice would be
        // untrue. The 12 s that follow take the clock past the 40.
        advance(30s);
        EXPECT_FALSE(spinning() || shown("notice")) << entry;
        advance(12s);
        EXPECT_TRUE(shown("picture")) << entry;
        pressBack();
    }
}

// Takes over the tel scheme for as long as it lives, so that a call ends up in a list instead of
// in a dialler. The handler is registered for the whole process and has to be removed before the
// object goes.
class CallRecorder : public QObject {
    Q_OBJECT
public:
    CallRecorder() { QDesktopServices::setUrlHandler("tel", this, "record"); }
    ~CallRecorder() override { QDesktopServices::unsetUrlHandler("tel"); }
    // QDesktopServices calls this by its name, so it must stay invokable and keep the name that
    // the constructor passes.
    Q_INVOKABLE void record(const QUrl& url) { calls << url.toString(); }

    QStringList calls;
};

TEST_F(PagesTest, EachLoyaltyIconOpensItsOwnBenefit) {
    open("_kovraPlus");
    QSet<QString> offers;
    // The position in this list is the state number the opened page must report, starting from 1,
    // so the order of the icons matters.
    for (int state = 1; const char* icon : {"_hk", "_fc", "_cw", "_hm", "_hc", "_tr", "_td", "_sa", "_is",
                                            "_em", "_ab", "_ehm"}) {
        // Icons 7 to 12 lie on the second page of the strip. One swipe is enough, because the
        // strip stays there when a benefit is closed.
        if (state == 7) swipe(-300);
        tap(icon);
        EXPECT_EQ(item("Kplus_inner_page")->property("stateNumber"), state);
        offers << item("Kplus_inner_page")->property("title").toString();
        // Leaves odd states with the Back key and even ones with the button, so both ways are
        // tried. The increment comes last because the lines above still need the current number.
        state++ % 2 ? pressBack() : tap("_back2");
    }
    EXPECT_EQ(offers.size(), 12);
    pressBack();
    EXPECT_EQ(leftovers(), "");
}

TEST_F(PagesTest, BothCallButtonsDialTheCompanyOncePerDoubleTap) {
    const CallRecorder phone;
    open("_kovraPlus");
    tap("_cw");
    // The second tap follows without a pause and must not dial again. With the single tap on the
    // contact page that makes two calls to the same number.
    tapNow("_call");
    tap("_call");
    open("_contact");
    tap("_call");
    EXPECT_EQ(phone.calls, QStringList(2, "tel:+12025550142"));
}

TEST_F(PagesTest, TheFaqOpensOneBoxAtATimeAndAllOfItStaysClearOfTheWheel) {
    open("_faq");
    // Box 0 is open from the start and needs no tap. The repeated 2 shows that tapping the open
    // box leaves it open.
    for (const int opened : {0, 2, 2, 7}) {
        QQuickItem* box = item(QString("Item-%1").arg(opened));
        if (opened != 0) tap(quoted(textOf(childOf(box, "q_txt"))));
        for (int j = 0; j < 8; ++j)
            EXPECT_EQ(item(QString("Item-%1").arg(j))->y(),
                      43 * j + (j > opened ? extentOf(box).height() - 75 : 0));
        EXPECT_LT(place("FaqFooter").top(), topOfParkedWheel);
    }
}

TEST(FaqFile, MayAskForHoverPicturesAndNoOpenBox) {
    const QTemporaryDir packaged;
    ASSERT_TRUE(writeFile(packaged.filePath("plan.jpg"), samplePicture({200, 150})));
    ASSERT_TRUE(writeFile(packaged.filePath("faq/faq.xml"),
                          "<menu menuOpen='4' moveOnMouseOver='true'><item Ititle='Plan' "
                          "IcontentType='image/jpg' IcontentData='plan.jpg'/>"
                          "<deep><item IcontentType='Text' IcontentData='Hidden'/></deep><item/></menu>"));
    // Builds its own app instead of using the fixture, because the packaged folder has to be
    // filled before the app is given its path.
    TestApp app({480, 800}, packaged.path());
    app.start();
    app.open("_faq");
    EXPECT_EQ(app.item("Item-2")->y(), 100);
    EXPECT_FALSE(app.says("Hidden"));
    // The pointer only moves, with no press, and because the file sets moveOnMouseOver that is
    // enough to open the first box.
    app.moveTo({400, 160});
    app.moveTo({401, 160});
    app.advance(1s);
    // The opened box is 27 px plus the 150 px of the picture high, so the box beneath it lies at
    // 43 + 177 - 75 = 145.
    EXPECT_EQ(app.item("Item-1")->y(), 43 + (27 + 150) - 75);
}

} // namespace
} // namespace kovra::testing

#include "InformationPagesTest.moc"
