#pragma once

#include "notifications/PersistenceManager.h"
#include "notifications/PushRegistration.h"
#include "protocol/NotificationState.h"

#include <array>

namespace kovra {

/// The announcement watcher. It polls the feed, compares the number of entries with the number kept on
/// the phone, and raises `getNotify` when that has grown.
class kv_notifiy : Pinned {
public:
    kv_notifiy(const Settings& settings, Clock& clock, Http& http);

    /// Starts the watching and the push registration. Further calls do nothing.
    void start();

    /// Only ever raised here; whoever acts on it clears it.
    bool getNotify = false;

private:
    // The state file, and the server's seed for a phone that has none.
    void checkXML();
    void downloadXMl();
    void saveXML(const QByteArray& seed);
    std::optional<NotificationState> readState() const;
    void writeState(const NotificationState& newState);

    // The poll.
    void chekComplete();
    void loadAnnocepush();
    void loadeAnnoc(const QByteArray& feed);

    // The comparison, and what follows a difference 700 ms later.
    void loadurl();
    void loadComplete();
    void SENDPUSH();
    void saveRexml();
    void savetoXML();

    const Settings& settings;
    Clock& clock;
    Http& http;
    const QString stateFile;
    PersistenceManager store;
    PushRegistration push;

    bool started = false;
    int latestTotal = 0;
    std::optional<NotificationState> state;
    std::optional<QByteArray> unwritten; ///< stands in for a state file that cannot be written

    Subscription seedRequest;
    std::array<Subscription, 4> feedRequests;
    Timer poll{clock, 800ms, [this] { loadAnnocepush(); }};
    Timer myTimer{clock, 700ms, [this] { loadurl(); }};
    Timer sendMsg{clock, 700ms, [this] { SENDPUSH(); }};
    Timer resave{clock, 700ms, [this] { saveRexml(); }};
};

} // namespace kovra
