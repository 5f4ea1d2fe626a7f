/*
 * Tests the HTTP client over real local connections, with time that moves only when a test
 * advances the clock. The fixture's server records each complete request in heard and sends the
 * current reply, so a test sets the reply first, sends, and then checks both the response and how
 * often the server was called. Bytes on the socket need the real event loop, while deadlines need
 * the clock, so tests about timeouts use the two in turn. The last test puts the client for
 * packaged files in front of the real one.
 */
#include "device/NetworkHttp.h"
#include "device/PackagedHttp.h"
#include "support/Printing.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace kovra {
namespace {

/// The real client against a bare socket, which answers with `reply`, or holds on if there is none.
class HttpTest : public ::testing::Test {
protected:
    HttpTest() {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = caller = server.nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket] {
                const QByteArray seen = socket->peek(socket->bytesAvailable());
                // A request may come in pieces, so it is only peeked at until whole. A GET ends
                // with the blank line after its headers; a POST ends with "end", the value of the
                // only field in form(). Each request thus makes one entry in heard.
                if (seen.startsWith("POST") ? !seen.endsWith("end") : !seen.endsWith("\r\n\r\n")) return;
                heard << socket->readAll();
                if (!reply) return;
                socket->write(*reply);
                // What was written is still delivered before the connection closes. An empty reply
                // therefore means hanging up without an answer.
                socket->disconnectFromHost();
            });
        });
    }

    QString address() const { return QString("http://127.0.0.1:%1/").arg(server.serverPort()); }
    Request form() const { return Request::post(address(), {{"text", "end"}}, Lane::Send); }

    // The subscription is kept until the wait is over, as dropping it abandons the request. It is
    // declared after result, so it ends before the variable its callback writes to.
    Response exchange(const Request& request) {
        std::optional<Response> result;
        const Subscription call = http.send(request, [&](const Response& response) { result = response; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }));
        return result.value_or(Response{});
    }

    QTcpServer server;
    QTcpSocket* caller = nullptr; ///< the newest connection
    // No value leaves the request hanging, whereas an empty one closes the connection.
    std::optional<QByteArray> reply;
    QByteArrayList heard;
    // Declared before http, which is constructed with it.
    Clock clock;
    NetworkHttp http{clock};
};

TEST_F(HttpTest, ASendSucceedsExactlyWhenAWholeAnswerWithoutErrorCameAndIsPostedOnce) {
    // Only the first answer is whole and free of error. The third promises 30 bytes and sends 3,
    // and the last closes without a word. None of them may cause a second post, since the server
    // could have acted on the first.
    for (const auto& [answer, ok] : {std::pair{"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n<%>", true},
                                     {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", false},
                                     {"HTTP/1.1 200 OK\r\nContent-Length: 30\r\n\r\ncut", false},
                                     {"", false}}) {
        reply = answer;
        heard.clear();
        EXPECT_EQ(exchange(form()).ok, ok) << answer;
        EXPECT_EQ(heard.size(), 1) << answer;
    }
    // Built before the server closes, because address() asks it for its port. Status 0 then stands
    // for no answer at all.
    const Request refused = form();
    server.close();
    EXPECT_EQ(exchange(refused).status, 0);
}

TEST_F(HttpTest, ARedirectIsAReceiptOnlyIfItLeadsToAPageOfTheSameServer) {
    const QByteArray here = address().toLatin1();
    struct Case {
        int status;
        QByteArray location;
        bool ok;
    };
    // Only 302 and 303 count, and only if scheme, host and port all match. "https", "localhost"
    // and the address without the port each differ in one of these. An empty location names no
    // page, and 301, 307 and 308 fail even with a good one.
    for (const Case& c : {Case{302, "/thanks", true},
                          {303, here + "thanks", true},
                          {302, QByteArray(here).replace("http", "https"), false},
                          {302, QByteArray(here).replace("http://127.0.0.1", "//localhost"), false},
                          {303, "http://127.0.0.1/", false},
                          {302, "", false},
                          {301, "/thanks", false},
                          {307, "/thanks", false},
                          {308, "/thanks", false}}) {
        reply = "HTTP/1.1 " + QByteArray::number(c.status) + " Moved\r\nLocation: " + c.location +
                "\r\nContent-Length: 0\r\n\r\n";
        heard.clear();
        EXPECT_EQ(exchange(form()).ok, c.ok) << reply->constData();
        EXPECT_EQ(heard.size(), 1) << reply->constData();
    }
}

TEST_F(HttpTest, APictureThatIsStillArrivingEndsOnlyBySilenceOrAtItsCeiling) {
    // A byte comes every 25 s, so many times. Then the picture must have ended within the next 5 s.
    for (const auto& [bytes, lastSilence] : {std::pair{4, 25s}, {35, 20s}}) {
        heard.clear();
        bool ended = false;
        const Subscription call =
            http.send(Request::get(address(), Lane::Picture), [&](const Response&) { ended = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.empty(); }));
        caller->write("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n");
        for (int byte = 0; byte < bytes; ++byte) {
            clock.advance(25s);
            caller->write("x");
            // The byte travels over a real socket, so the client needs real time to read it before
            // the clock moves on.
            QTest::qWait(100);
        }
        clock.advance(lastSilence);
        EXPECT_FALSE(ended) << bytes;
        clock.advance(5s);
        EXPECT_TRUE(ended) << bytes;
    }
}

TEST_F(HttpTest, AnAnswerBeyondItsBoundFails) {
    // Without a Content-Length the body ends when the connection closes. Its 5000 bytes pass under
    // the default bound and fail under one that is a single byte smaller.
    reply = "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(5000, 'x');
    Request request = Request::get(address());
    EXPECT_EQ(exchange(request).body.size(), 5000);
    request.largestAnswer = 4999;
    EXPECT_FALSE(exchange(request).ok);
}

TEST_F(HttpTest, HungPicturesHoldUpNoFormAndEachGetsItsOwnDeadline) {
    int failed = 0;
    std::vector<Subscription> pictures;
    for (int i = 0; i < 8; ++i)
        pictures.push_back(http.send(Request::get(address(), Lane::Picture),
                                     [&](const Response& response) { failed += !response.ok; }));
    // Of the eight pictures six are under way and two wait. The form still gets through, because
    // it travels in another lane.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 6; }));

    reply = "HTTP/1.1 204 Done\r\n\r\n";
    EXPECT_TRUE(exchange(form()).ok);
    reply.reset();

    clock.advance(29s);
    EXPECT_EQ(failed, 0);
    clock.advance(1s);
    EXPECT_EQ(failed, 6);
    // Six pictures, the form and the two pictures that had waited make nine. Those two start only
    // now, so they must not fail along with the first six at 30 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 9; }));
    pictures.clear();
    clock.advance(60s);
    EXPECT_EQ(failed, 6) << "an abandoned request reports nothing";
}

TEST_F(HttpTest, AHeldPlaceGoesToTheFirstUrgentRequestOnceItIsGivenUp) {
    reply = "HTTP/1.1 204 Done\r\n\r\n";
    QStringList answered;
    std::map<QString, Subscription> calls;
    // Shared with the requests, so those already waiting can become urgent later.
    const auto urgent = std::make_shared<bool>(false);
    for (const QString name : {"1", "2", "3", "4", "5", "6", "7", "urgent1", "urgent2"}) {
        Request request = Request::get(address() + name, Lane::Picture);
        request.holdsPlace = true;
        if (name.startsWith("urgent")) request.jumpsQueue = urgent;
        calls[name] = http.send(request, [&answered, name](const Response&) { answered << name; });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.size() == 6; }));
    *urgent = true;
    // Being answered does not free a place here; only dropping the subscription does. "7" has
    // waited longest, but "urgent1" must overtake it.
    calls.erase("1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered.size() == 7; }));
    EXPECT_EQ(answered.back(), "urgent1");
}

TEST_F(HttpTest, AnAddressReachesPackagedFilesOrTheWebButNeverTheDisk) {
    PackagedHttp packaged(clock, KOVRA_SOURCE_DIR "/src/packaged", http);
    // The paths that must fail climb out of the folder, plainly or percent-encoded, or name a file
    // on the disk outright.
    for (const auto& [address, ok] : {std::pair{"faq/faq.xml", true},
                                      {"../main.cpp", false},
                                      {"faq/%2E%2E/%2E%2E/main.cpp", false},
                                      {KOVRA_SOURCE_DIR "/src/main.cpp", false},
                                      {"file://" KOVRA_SOURCE_DIR "/src/main.cpp", false}}) {
        std::optional<bool> result;
        const Subscription call =
            packaged.send(Request::get(address), [&](const Response& response) { result = response.ok; });
        // Delivers what is due without letting time pass. Had no answer come, result would be
        // empty, which equals neither true nor false.
        clock.advance(0ms);
        EXPECT_EQ(result, ok) << address;
    }
}

} // namespace
} // namespace kovra
