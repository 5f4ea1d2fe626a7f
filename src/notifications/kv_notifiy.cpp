/*
 * Follows the number of announcements through a chain of timers. `start` makes sure that there is
 * a stored state, from the server's seed if need be, and then starts the poll. Each feed that
 * parses sets `latestTotal` and starts `myTimer`, which compares it with the stored count. A
 * difference leads through `sendMsg` or `resave` to `savetoXML`, which stores the new count and
 * starts the comparison again.
 */
#include "notifications/kv_notifiy.h"

#include "device/Files.h"
#include "protocol/Feeds.h"

namespace kovra {

kv_notifiy::kv_notifiy(const Settings& settings, Clock& clock, Http& http)
    : settings(settings), clock(clock), http(http),
      stateFile(settings.app.privateDir + "/Kv_notification/local_notification.xml"),
      store(settings.app.privateDir), push(settings, clock, http, store) {}

void kv_notifiy::start() {
    if (std::exchange(started, true)) return;
    checkXML();
    push.view_creationCompleteHandler();
}

void kv_notifiy::checkXML() {
    if (readState())
        chekComplete();
    else
        downloadXMl();
}

// A seed that fails leaves its subscription in place, and so is not asked for again in this run.
void kv_notifiy::downloadXMl() {
    if (seedRequest) return;
    const auto request =
        Request::get(settings.server.base + "notification/local_notification.xml", Lane::Poll);
    seedRequest = http.send(request, [this](const Response& response) { saveXML(response.body); });
}

void kv_notifiy::saveXML(const QByteArray& seed) {
    const auto seeded = NotificationState::parse(seed);
    if (!seeded) return;
    writeState(*seeded);
    checkXML();
}

std::optional<NotificationState> kv_notifiy::readState() const {
    return NotificationState::parse(unwritten ? *unwritten : readFile(stateFile).value_or(""));
}

void kv_notifiy::writeState(const NotificationState& newState) {
    // Kept in memory until a write succeeds, so `readState` returns the newest state even when the
    // disk refuses it.
    unwritten = newState.serialised();
    if (writeFile(stateFile, *unwritten)) unwritten.reset();
}

void kv_notifiy::chekComplete() {
    // Frees the request, so that `loadurl` can ask for a seed again if the state is lost later.
    seedRequest.reset();
    poll.start();
}

void kv_notifiy::loadAnnocepush() {
    // At most four requests are under way. When the oldest has gone unanswered for four polls, the
    // next poll is skipped until a slot is free.
    const auto vacant = std::find_if(feedRequests.begin(), feedRequests.end(), std::logical_not());
    if (vacant == feedRequests.end()) return;
    *vacant = http.send(Request::get(settings.server.base + announcementsPath, Lane::Poll),
                        [this, vacant](const Response& response) {
                            vacant->reset();
                            loadeAnnoc(response.body);
                        });
}

void kv_notifiy::loadeAnnoc(const QByteArray& feed) {
    const auto announcements = parseAnnouncements(feed);
    if (!announcements) return;
    latestTotal = announcements->count;
    myTimer.start();
}

void kv_notifiy::loadurl() {
    const auto stored = readState();
    if (!stored) return downloadXMl();
    state = stored;
    loadComplete();
}

void kv_notifiy::loadComplete() {
    // With 12 stored, a feed of 14 starts `sendMsg`, which raises `getNotify` and stores 14. A
    // feed of 11 starts `resave`, which stores 11 quietly.
    if (latestTotal == state->count()) return;
    myTimer.stop();
    (latestTotal > state->count() ? sendMsg : resave).start();
}

void kv_notifiy::SENDPUSH() {
    getNotify = true;
    savetoXML();
    sendMsg.stop();
}

void kv_notifiy::saveRexml() {
    resave.stop();
    savetoXML();
}

void kv_notifiy::savetoXML() {
    // `state` is set by then: only `loadComplete` starts the two timers that lead here, and
    // `loadurl` fills it first.
    state->setCount(latestTotal);
    writeState(*state);
    myTimer.start();
}

} // namespace kovra
