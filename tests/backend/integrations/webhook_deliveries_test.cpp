/*
 * Tests webhook deliveries from the event to the record kept of them, with real receivers in
 * Python processes on loopback. A test first starts its receiver, since the port is known only
 * then, and hands that port to start(); next it makes the webhook and gives its secret to the
 * receiver, and only then causes an event. Deliveries go out after the request that caused them
 * has been answered, so results are polled for, on one side through the delivery list and on the
 * other through the lines the receiver prints.
 */
#include "backend_process.h"
#include "outside_connection.h"
#include "support/wait.h"

#include <QProcess>
#include <QTemporaryFile>

#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::OutsideConnection;
using backendtest::Reply;
using testsupport::holdsFor;
using testsupport::waitUntil;

namespace {

// A receiver on loopback, as a company's own server: Python's http.server checks each call's
// signature with `hmac` against the secret it was given and prints one JSON line per call. A
// slow one says it holds a call and answers it only once told to.
class Receiver {
public:
    enum Pace { Quick, Slow };

    // Returns once the server is bound and its port known. The first line Python prints is the
    // port, and the lines after it are JSON, so the port has to be read here before read() parses
    // anything.
    explicit Receiver(int answer, Pace pace = Quick)
    {
        // The file gets its name on opening, and that name is passed to Python below.
        _secretFile.open();
        // Port 0 lets the system pick a free port, so several receivers can run side by side. The
        // secret file is read again for each call, which allows a change of secret while the
        // server runs. The server handles one call at a time, so a held call keeps later ones
        // waiting. A call's JSON line is printed after the answer is sent, hence the sender may
        // know the outcome before calls() shows it. log_message is silenced to keep the server's
        // request log out of the error output.
        _python.start(u"/usr/bin/python3"_s,
            { u"-c"_s,
                u"import sys, json, hmac, hashlib\n"
                "from http.server import HTTPServer, BaseHTTPRequestHandler\n"
                "answer = int(sys.argv[1])\n"
                "slow = sys.argv[3] == 'slow'\n"
                "class Hook(BaseHTTPRequestHandler):\n"
                "    def do_POST(self):\n"
                "        body = self.rfile.read(int(self.headers['Content-Length']))\n"
                "        if slow:\n"
                "            print(json.dumps({'held': True}), flush=True)\n"
                "            sys.stdin.readline()\n"
                "        secret = open(sys.argv[2], 'rb').read().strip()\n"
                "        wanted = 'sha256=' + hmac.new(secret, body, hashlib.sha256).hexdigest()\n"
                "        given = self.headers.get('X-Webhook-Signature', '')\n"
                "        self.send_response(answer)\n"
                "        self.end_headers()\n"
                "        print(json.dumps({'event': self.headers.get('X-Webhook-Event'),\n"
                "            'signed': hmac.compare_digest(wanted, given),\n"
                "            'body': json.loads(body)}), flush=True)\n"
                "    def log_message(self, *args):\n"
                "        pass\n"
                "server = HTTPServer(('127.0.0.1', 0), Hook)\n"
                "print(server.server_port, flush=True)\n"
                "server.serve_forever()\n"_s,
                QString::number(answer), _secretFile.fileName(),
                pace == Slow ? u"slow"_s : u"quick"_s });
        waitUntil([&] { return _python.canReadLine(); });
        _port = _python.readLine().trimmed().toInt();
    }
    ~Receiver()
    {
        // The server loops for ever, so it is killed; waiting for its end means the port has no
        // listener once the destructor returns, which the test of a closed port relies on.
        _python.kill();
        _python.waitForFinished();
    }

    [[nodiscard]] int port() const { return _port; }
    [[nodiscard]] QString url() const
    {
        return u"http://127.0.0.1:"_s + QString::number(_port) + u"/hooks/torvanel"_s;
    }
    // To be called before the event is caused, or the signature is checked against the old
    // content. The file is emptied first so that no tail of a longer secret remains, and flushed
    // so that the other process sees the new one.
    void useSecret(const std::string &secret)
    {
        _secretFile.resize(0);
        _secretFile.write(QByteArray::fromStdString(secret));
        _secretFile.flush();
    }
    // The calls answered so far.
    std::vector<Json> calls()
    {
        read();
        return _calls;
    }
    // How many calls a slow receiver has held so far.
    int held()
    {
        read();
        return _held;
    }
    // A slow receiver answers the call it holds.
    void answer() { _python.write("\n"); }

private:
    // Takes the complete lines that have already arrived and never waits for more, which is why
    // tests poll calls() and held() with waitUntil. A slow call yields two lines: one counted as
    // held on arrival, and one stored as a call after its answer.
    void read()
    {
        while (_python.canReadLine()) {
            Json line = Json::parse(_python.readLine().toStdString());
            if (line.contains("held"))
                ++_held;
            else
                _calls.push_back(std::move(line));
        }
    }

    QTemporaryFile _secretFile;
    QProcess _python;
    int _port = 0;
    std::vector<Json> _calls;
    int _held = 0;
};

// Ann owns "Oak" with Bob as a plain member; Cat owns "Elm". The stand-in calls the ports of
// this machine it is started with, the receivers' of a test.
class WebhookDeliveries : public testing::Test {
protected:
    // Called by each test in place of a SetUp, because the ports are arguments of the process and
    // a receiver's port is not known before it runs.
    void start(const QList<int> &ports = {})
    {
        QStringList arguments;
        for (const int port : ports)
            arguments << u"--webhook-port"_s << QString::number(port);
        backend = std::make_unique<BackendProcess>(QString(), arguments);
        ann = backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        bob = backend->memberOf(ann, u"bob@example.com"_s, u"member"_s);
        cat = backend->ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    }

    struct MadeHook {
        QString id;
        std::string secret;
    };
    // Makes a webhook of Ann's to `url`.
    MadeHook hook(const QString &url)
    {
        // Subscribes to two events; a client's creation is one of them, a project's is not, and
        // the test of subscriptions rests on that difference.
        const Reply created = backend->json("POST", u"/webhooks"_s,
            Json { { "name", "Oficina ERP" }, { "url", url.toStdString() },
                { "events", { "client.created", "quote.approved" } } },
            ann);
        EXPECT_EQ(created.status, 201) << created.bytes.toStdString();
        return { QString::fromStdString(created.data()["id"].get<std::string>()),
            created.data()["secret"].get<std::string>() };
    }

    Json deliveries(const QString &id)
    {
        // The reply's data is a page with a "data" list of its own, hence the two steps.
        return backend->get(u"/webhooks/"_s + id + u"/deliveries"_s, ann).data()["data"];
    }

    // Waits until the webhook's newest delivery is no longer pending; gives it.
    Json settled(const QString &id)
    {
        // Holds the last state seen, so if the wait runs out the caller gets a pending delivery,
        // or null when there was none, and its own check of the status fails. After a replay it
        // may return at once with the earlier outcome, so the replay test waits for the attempt
        // count instead.
        Json newest;
        waitUntil([&] {
            const Json listed = deliveries(id);
            newest = listed.empty() ? Json() : listed[0];
            return !listed.empty() && listed[0]["status"] != "pending";
        });
        return newest;
    }

    std::unique_ptr<BackendProcess> backend;
    QString ann, bob, cat;
};

TEST_F(WebhookDeliveries, ATestEventIsSignedWithTheSecretAndReplayedWithTheSecretOfTheDay)
{
    Receiver receiver(200);
    start({ receiver.port() });
    const MadeHook made = hook(receiver.url());
    const QString id = made.id;
    receiver.useSecret(made.secret);
    const Reply test = backend->send("POST", u"/webhooks/"_s + id + u"/test"_s, {}, ann);
    // 202 says only that the event was accepted; the outcome is read from the delivery.
    ASSERT_EQ(test.status, 202) << test.bytes.toStdString();

    const Json delivered = settled(id);
    EXPECT_EQ(delivered["status"], "succeeded");
    EXPECT_EQ(delivered["response_status"], 200);
    EXPECT_EQ(delivered["attempts"], 1);
    EXPECT_EQ(delivered["event"], "webhook.test");
    // The delivery can be settled a moment before the receiver's line is printed, so this waits
    // although settled() has returned.
    ASSERT_TRUE(waitUntil([&] { return receiver.calls().size() == 1; }));
    EXPECT_EQ(receiver.calls()[0]["signed"], true);
    EXPECT_EQ(receiver.calls()[0]["event"], "webhook.test");
    EXPECT_EQ(receiver.calls()[0]["body"], delivered["body"]);

    // After a rotation the same delivery is signed with the new secret.
    const std::string rotated
        = backend->send("POST", u"/webhooks/"_s + id + u"/rotate-secret"_s, {}, ann)
              .data()["secret"];
    // Swapped before the replay: a replay signed with the old secret would now show "signed" as
    // false.
    receiver.useSecret(rotated);
    const QString replay = u"/webhooks/deliveries/"_s
        + QString::fromStdString(delivered["id"].get<std::string>()) + u"/replay"_s;
    // Both refusals come before Ann's replay, so a call let through by mistake would spoil the
    // counts of two below.
    EXPECT_EQ(backend->send("POST", replay, {}, cat).status, 404);
    EXPECT_EQ(backend->send("POST", replay, {}, bob).status, 403);
    ASSERT_EQ(backend->send("POST", replay, {}, ann).status, 202);
    ASSERT_TRUE(waitUntil([&] { return receiver.calls().size() == 2; }));
    EXPECT_EQ(receiver.calls()[1]["signed"], true);
    EXPECT_EQ(receiver.calls()[1]["body"], delivered["body"]);
    // The replay adds an attempt to the same delivery, from 1 to 2. That is written after the
    // receiver has answered, so it needs a wait of its own.
    EXPECT_TRUE(waitUntil([&] { return deliveries(id)[0]["attempts"] == 2; }));
}

TEST_F(WebhookDeliveries, AFailingReceiverIsCountedAndAnAddressOffThisMachineIsNeverCalled)
{
    Receiver failing(500);
    start({ failing.port() });
    const MadeHook made = hook(failing.url());
    const QString id = made.id;
    failing.useSecret(made.secret);
    backend->send("POST", u"/webhooks/"_s + id + u"/test"_s, {}, ann);
    const Json failed = settled(id);
    // "failed" means that a call was tried; here the receiver answered 500, and that status is
    // kept with the delivery.
    EXPECT_EQ(failed["status"], "failed");
    EXPECT_EQ(failed["response_status"], 500);
    const Json listed = backend->get(u"/webhooks"_s, ann).data();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["consecutive_failures"], 1);

    // The address can be saved, and the refusal shows only on delivery: "not_delivered" with no
    // response status, as nobody was called, but with an error to read.
    const QString away = hook(u"https://erp.example.com/hooks"_s).id;
    backend->send("POST", u"/webhooks/"_s + away + u"/test"_s, {}, ann);
    const Json notDelivered = settled(away);
    EXPECT_EQ(notDelivered["status"], "not_delivered");
    EXPECT_TRUE(notDelivered["response_status"].is_null());
    EXPECT_FALSE(notDelivered["error"].get<std::string>().empty());
}

TEST_F(WebhookDeliveries, AnotherCompanysWebhookAndAMemberWithoutTheRightAreRefused)
{
    // Started with no ports, as the test needs no delivery to arrive.
    start();
    const QString id = hook(u"http://127.0.0.1:9/hooks"_s).id;
    for (const auto &[method, path] :
        { std::pair { "POST", u"/test"_s }, std::pair { "GET", u"/deliveries"_s } }) {
        // To Cat, of another company, the webhook does not exist (404); Bob belongs to the company
        // but lacks the right (403).
        EXPECT_EQ(backend->send(method, u"/webhooks/"_s + id + path, {}, cat).status, 404)
            << path.toStdString();
        EXPECT_EQ(backend->send(method, u"/webhooks/"_s + id + path, {}, bob).status, 403)
            << path.toStdString();
    }
    // The refused test events above must not have left a delivery behind.
    EXPECT_TRUE(deliveries(id).empty());
    EXPECT_EQ(backend->send("POST", u"/webhooks/deliveries/999/replay"_s, {}, ann).status, 404);
    // The test route takes no members, so a body with one is refused.
    EXPECT_EQ(
        backend->send("POST", u"/webhooks/"_s + id + u"/test"_s, "{\"x\":1}", ann).status, 422);
}

TEST_F(WebhookDeliveries, AWriteTellsTheWebhooksOfItsCompanyThatSubscribedToItsEvent)
{
    // Answers 204 to show that a success other than 200 counts too.
    Receiver receiver(204);
    start({ receiver.port() });
    const MadeHook made = hook(receiver.url());
    const QString id = made.id;
    receiver.useSecret(made.secret);
    // Elm's webhook takes clients too, and Oak's writes are none of its business.
    const Reply elmHook = backend->json("POST", u"/webhooks"_s,
        Json { { "name", "Elm" }, { "url", receiver.url().toStdString() },
            { "events", { "client.created" } } },
        cat);
    const QString elm = QString::fromStdString(elmHook.data()["id"].get<std::string>());
    // A webhook may be saved with no event yet; it is called for none.
    const Reply quiet = backend->json("POST", u"/webhooks"_s,
        Json { { "name", "Later" }, { "url", receiver.url().toStdString() },
            { "events", Json::array() } },
        ann);
    ASSERT_EQ(quiet.status, 201) << quiet.bytes.toStdString();

    const Reply client = backend->json("POST", u"/clients"_s,
        Json { { "name", "Cozinhas Conceição" }, { "email", "obra@conceicao.com.br" } }, ann);
    ASSERT_EQ(client.status, 201);
    // Refused and unsubscribed writes tell nobody.
    EXPECT_EQ(backend->json("POST", u"/clients"_s, Json { { "name", 12 } }, ann).status, 422);
    // The webhook is not subscribed to this write, so the count of one delivery below also covers
    // it.
    backend->json("POST", u"/projects"_s,
        Json { { "name", "Cozinha" }, { "client_id", client.data()["id"] } }, ann);

    const Json delivered = settled(id);
    EXPECT_EQ(delivered["event"], "client.created");
    EXPECT_EQ(delivered["status"], "succeeded");
    EXPECT_EQ(delivered["response_status"], 204);
    // As the receiver prints after answering, its line may come later than the settled delivery.
    ASSERT_TRUE(waitUntil([&] { return !receiver.calls().empty(); }));
    const Json call = receiver.calls()[0];
    EXPECT_EQ(call["signed"], true);
    EXPECT_EQ(call["event"], "client.created");
    EXPECT_EQ(call["body"]["data"]["name"], "Cozinhas Conceição");
    EXPECT_EQ(call["body"]["data"]["id"], client.data()["id"]);
    // One delivery for three writes: the accepted client made it, the refused client and the
    // project made none.
    EXPECT_EQ(deliveries(id).size(), 1u);
    EXPECT_TRUE(backend->get(u"/webhooks/"_s + elm + u"/deliveries"_s, cat).data()["data"].empty());
    EXPECT_TRUE(deliveries(QString::fromStdString(quiet.data()["id"].get<std::string>())).empty());
}

// A webhook cannot tell this machine's open ports from its closed ones: a port the stand-in was
// not started with is never called, whether something listens there or not, and a delivery
// that failed keeps no text of the socket or of the receiver.
TEST_F(WebhookDeliveries, NoOtherPortOfThisMachineIsCalledAndAFailureTellsNothingOfIt)
{
    // A real listener whose port is left out of start(). Had it been called, its 405 would show in
    // the delivery and the call in its list.
    Receiver listening(405);
    Receiver named(500);
    // A port that was named but has nothing behind it by the time the delivery goes.
    int gone = 0;
    {
        // The inner scope ends the receiver but keeps its port number, so start() names a port
        // where nothing listens any more.
        Receiver closed(200);
        gone = closed.port();
    }
    start({ named.port(), gone });
    // Makes a new webhook for each address, so the delivery it returns cannot be one from an
    // earlier address.
    const auto errorOf = [&](const QString &url) {
        const MadeHook made = hook(url);
        backend->send("POST", u"/webhooks/"_s + made.id + u"/test"_s, {}, ann);
        return settled(made.id);
    };
    const QString standIn = backend->baseUrl().section(u'/', 0, 2);
    const Json open = errorOf(listening.url());
    const Json self = errorOf(standIn + u"/api/v1/system/health"_s);
    const Json closed = errorOf(u"http://127.0.0.1:9/hooks"_s);
    for (const Json &unnamed : { open, self, closed }) {
        EXPECT_EQ(unnamed["status"], "not_delivered");
        EXPECT_EQ(unnamed["attempts"], open["attempts"]);
        EXPECT_EQ(unnamed["error"], open["error"]);
        EXPECT_TRUE(unnamed["response_status"].is_null());
    }
    EXPECT_TRUE(listening.calls().empty());

    // A named port is really tried, so these two end as "failed", not "not_delivered", each with a
    // fixed sentence as its error.
    const Json unreachable = errorOf(u"http://127.0.0.1:"_s + QString::number(gone) + u"/hooks"_s);
    EXPECT_EQ(unreachable["status"], "failed");
    EXPECT_EQ(unreachable["error"], "The receiver could not be reached.");
    const Json refused = errorOf(named.url());
    EXPECT_EQ(refused["status"], "failed");
    EXPECT_EQ(refused["response_status"], 500);
    EXPECT_EQ(refused["error"], "The receiver did not take the delivery.");
}

// Another program holds the write lock on the data file for ten seconds while a slow receiver
// answers a delivery: the delivery's bookkeeping waits its turn as the writes do, the stand-in
// goes on answering all along, and once the lock is gone the delivery is written down once.
TEST_F(WebhookDeliveries, AnOutsideLockHoldsUpTheDeliverysBookkeepingAndNeverEndsTheStandIn)
{
    Receiver slow(200, Receiver::Slow);
    start({ slow.port() });
    const MadeHook made = hook(slow.url());
    slow.useSecret(made.secret);
    // The client's creation causes the delivery, and the client's record is also the one the
    // outside program changes below.
    const Reply client = backend->json("POST", u"/clients"_s,
        Json { { "name", "Marcenaria Ipê" }, { "email", "obra@ipe.com.br" } }, ann);
    ASSERT_EQ(client.status, 201) << client.bytes.toStdString();
    // The call has to be under way before the lock is taken, so that the delivery is already
    // listed and only its outcome is left to write.
    ASSERT_TRUE(waitUntil([&] { return slow.held() == 1; }));
    const std::string delivery = deliveries(made.id)[0]["id"];

    OutsideConnection outside(backend->dataFolder());
    // IMMEDIATE takes SQLite's write lock at once instead of at the first write, and it is held
    // until the COMMIT below.
    outside.execute("BEGIN IMMEDIATE");
    outside.execute("UPDATE records SET data = json_set(data, '$.phone', '555-0300') WHERE id = "
        + client.data()["id"].get<std::string>());
    // Released only now, so that the outcome arrives while the lock is held.
    slow.answer();
    // Once this line is logged, the bookkeeping has met the lock, and the ten seconds that follow
    // test the waiting itself.
    ASSERT_TRUE(waitUntil([&] {
        return backend->log().contains("the webhook delivery " + QByteArray::fromStdString(delivery)
            + " waits for another program's lock on the database");
    })) << backend->log().toStdString();
    EXPECT_TRUE(holdsFor([&] { return backend->running(); }, std::chrono::seconds(10)))
        << backend->log().toStdString();
    EXPECT_EQ(backend->get(u"/clients"_s, ann).status, 200) << "reads answer meanwhile";
    // The receiver has answered, but the outcome cannot be written yet, so the list still shows
    // the delivery as pending.
    EXPECT_EQ(deliveries(made.id)[0]["status"], "pending");
    outside.execute("COMMIT");

    const Json delivered = settled(made.id);
    EXPECT_EQ(delivered["status"], "succeeded");
    EXPECT_EQ(delivered["response_status"], 200);
    // The wait must not count as a failure or send the call again: one attempt, one call received,
    // one delivery listed and no failure counted.
    EXPECT_EQ(delivered["attempts"], 1);
    EXPECT_EQ(slow.calls().size(), 1U);
    EXPECT_EQ(deliveries(made.id).size(), 1U);
    EXPECT_EQ(backend->get(u"/webhooks"_s, ann).data()[0]["consecutive_failures"], 0);
    EXPECT_EQ(
        backend->json("POST", u"/clients"_s, Json { { "name", "Ateliê Cedro" } }, ann).status, 201)
        << "the same stand-in takes writes again";
    EXPECT_TRUE(backend->running());
}

} // namespace
