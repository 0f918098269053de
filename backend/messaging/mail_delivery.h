#pragma once

#include "backend/messaging/mail_words.h"
#include "backend/messaging/smtp_client.h"
#include "backend/server/http_types.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace backend {

class Database;
class Records;
class SealedBox;
class WaitingWrites;

/// Sends the mails of the companies that saved an outgoing mail server through it. A mail is
/// kept with its e-mail log entry and sent after the request that made it has been answered,
/// off the event loop; its entry turns "sent" when the server took it, else "failed" with the
/// server's words, and it is tried again later, each wait five times the one before, until the
/// last try. A restart picks up what was waiting. The kept message is sealed, as the links it
/// carries are live.
class MailDelivery : public QObject {
public:
    struct Options {
        std::string authorities; // a test's certificate authorities, else the system's
        std::int64_t firstRetrySeconds = 60;
        int attempts = 5;
        // How long a connection test takes when no mail server answered it: every such test
        // takes as long, so that its time tells an open port from a closed one no more than
        // its words.
        long checkSeconds = 10;
    };

    MailDelivery(Database &db, WaitingWrites &writes, Records &records, const SealedBox &box);
    ~MailDelivery() override;

    void setOptions(Options options) { _options = std::move(options); }

    /// The company's saved mail server with its password, or none.
    std::optional<MailServer> serverOf(std::int64_t companyId);
    /// Keeps `message` for `recipients` as the delivery of e-mail log entry `logId`; it goes
    /// out once the current request is answered, and `tried` (when given) hears how its first
    /// attempt went.
    void enqueue(std::int64_t companyId, const std::string &logId,
        const std::vector<std::string> &recipients, const QByteArray &message,
        std::function<void(const ServerAnswer &)> tried = {});
    /// Starts every kept mail whose time has come (the stand-in's clock).
    void sendDue();
    /// Connects to the company's saved server and signs in; `done` gets how it went on the
    /// event loop.
    void check(const MailServer &server, std::function<void(ServerAnswer)> done);

    /// The sender address of a company's mails when the server names none.
    static constexpr const char *kLocalFrom = "mail@torvanel.invalid";

private:
    void attempt(std::int64_t companyId, const std::string &logId, Json kept);
    void finish(
        std::int64_t companyId, const std::string &logId, Json kept, const ServerAnswer &answer);
    // Writes down how a try went, in turn with the writes that wait for the database's lock.
    void record(std::int64_t companyId, const std::string &logId, const Json &kept,
        const ServerAnswer &answer);
    void keep(
        std::int64_t companyId, const std::string &logId, Json kept, const ServerAnswer &answer);
    /// Runs `work` off the event loop and `then` with its answer back on it.
    void offTheLoop(std::function<ServerAnswer()> work, std::function<void(ServerAnswer)> then);

    Database &_db;
    WaitingWrites &_writes;
    Records &_records;
    const SealedBox &_box;
    Options _options;
    QThreadPool _pool;
    QTimer _sweep;
    // The kept mails by e-mail log entry: their company and when they are next tried, read
    // from the database once at the start, so that a request reads nothing when none is due.
    struct Pending {
        std::int64_t companyId = 0;
        std::string nextAttemptAt;
    };
    std::map<std::string, Pending> _pending;
    std::set<std::string> _running;
    std::map<std::string, std::function<void(const ServerAnswer &)>> _waiting;
};

/// What a user is told of a mail server that did not take what was asked, in `reader`'s
/// language: one fixed text for each failure, never the server's own words.
std::string mailServerFailureText(ServerFailure failure, const MailReader &reader);

} // namespace backend
