/*
 * Holds the fixed table that ties each wheel entry to the page it opens, to its effect on the
 * menu's ineedNet flag and to the work due when the page leaves. The menu binds the wheel's
 * entries from pageKinds(), makes a page through the row's create function and polls the row's
 * LeaveWatcher, if it has one. A row's name must also be that of a child of the wheel.
 */
#include "shell/PageTable.h"

#include "pages/about/about.h"
#include "pages/announcements/announcement.h"
#include "pages/classifieds/calssified.h"
#include "pages/complaint/regi_comp.h"
#include "pages/contact/contact.h"
#include "pages/faq/faq.h"
#include "pages/gallery/gallery.h"
#include "pages/loyalty/kovra_puls.h"
#include "pages/news/news.h"
#include "pages/properties/Pro.h"
#include "pages/survey/survey.h"

namespace kovra {
namespace {

template <typename PageType>
std::unique_ptr<Page> make(Services& app, QQuickItem* parent) {
    return std::make_unique<PageType>(app, parent);
}

template <typename PageType>
PageType& as(Page& page) {
    // The reference cast throws std::bad_cast if a watcher is put on the wrong type of page.
    return dynamic_cast<PageType&>(page);
}

// Fits only pages that derive from FeedPage.
constexpr LeaveWatcher removecomnews{.cleanUp = [](Page& page) { as<FeedPage>(page).p.dispose(); },
                                     .clearsIneedNet = true};
constexpr LeaveWatcher removecomgallery = removecomnews;
constexpr LeaveWatcher removeannoce = removecomnews;
constexpr LeaveWatcher remove_kplus{.cleanUp = [](Page& page) { as<kovra_puls>(page).allBack(); }};
constexpr LeaveWatcher removecontactPage{.cleanUp = [](Page& page) { as<contact>(page).toBack(); }};

constexpr LeaveWatcher removecomplaintPage{
    .cleanUp = [](Page& page) { as<regi_comp>(page).cleartxt(); },
    .completed = [](Page& page) { return as<regi_comp>(page).postCompleted; },
};

// The survey counts as left at an x of -5 instead of the default -10, so its clean-up comes
// slightly earlier in the slide.
constexpr LeaveWatcher checksurveyFinished{
    .cleanUp =
        [](Page& page) {
            as<survey>(page).p.dispose();
            as<survey>(page).cleartxt();
        },
    .clearsIneedNet = true,
    .completed = [](Page& page) { return as<survey>(page).completedSurevy; },
    .leftAt = -5,
};

// ineedNet has three cases: true raises the menu's flag, false lowers it, and no value, as for
// _faq, keeps the flag as it was.
constexpr std::array kinds{
    PageKind{"_pro", make<Pro>, false},
    PageKind{"_about", make<about>},
    PageKind{"_kovraPlus", make<kovra_puls>, std::nullopt, remove_kplus},
    PageKind{.entry = "_gallery",
             .create = make<gallery>,
             .ineedNet = true,
             .watcher = removecomgallery,
             .beneathHeader = true},
    PageKind{"_contact", make<contact>, true, removecontactPage},
    PageKind{"_news", make<news>, true, removecomnews},
    PageKind{"_survey", make<survey>, true, checksurveyFinished},
    PageKind{"grievance", make<regi_comp>, true, removecomplaintPage},
    PageKind{"kv_announcements", make<announcement>, true, removeannoce},
    PageKind{"kv_calssified", make<calssified>, true},
    PageKind{"_faq", make<faq>},
};

} // namespace

// The table has static storage, so callers may keep references to its rows.
std::span<const PageKind> pageKinds() {
    return kinds;
}

const PageKind& pageKind(const QString& entry) {
    for (const PageKind& kind : kinds)
        if (entry == kind.entry) return kind;
    throw std::logic_error("the wheel has no entry " + entry.toStdString());
}

} // namespace kovra
