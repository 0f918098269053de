#pragma once

#include "backend/server/http_types.h"

#include <QDateTime>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

namespace backend {

class Database;

/// The writes that wait for the database's write lock while another program holds it, in the
/// order they came: requests, and the steps that finish one later (after a password hash). The
/// stand-in answers every request on one thread: a write that waited on it would hold up every
/// read behind it, which can be answered from what was last committed. Each write is tried
/// again until it takes the lock or its wait is over (on the stand-in's clock), and then
/// answered as a busy server; a later write never goes before an earlier one.
class WaitingWrites {
public:
    /// Carries out the write and answers it; false, with nothing kept, while the lock is held.
    /// It never throws.
    using Attempt = std::function<bool()>;
    /// Answers a write whose wait is over.
    using GiveUp = std::function<void()>;
    using Log = std::function<void(const QString &)>;

    WaitingWrites(Database &db, std::chrono::milliseconds wait, Log log);

    /// How the log names the write `request` asks for: its method and path, tokens masked.
    [[nodiscard]] static QString nameOf(const Request &request);

    /// Carries out the write named `name` now when no write waits before it and the lock is
    /// free, else when its turn comes.
    void add(QString name, Attempt attempt, GiveUp giveUp);

    /// Runs `work` in one transaction when its turn comes, as `add` does, and answers `respond`
    /// with what it returns or throws (as `answerDeferred` does).
    void answerWritten(QString name, Responder respond, std::function<Response()> work);

private:
    struct Waiting {
        QString name;
        Attempt attempt;
        GiveUp giveUp;
        QDateTime since;
        bool told = false;
    };

    void takeTurns();
    // Logs once that `waiting` waits for the lock.
    void tell(Waiting &waiting);

    Database &_db;
    std::chrono::milliseconds _wait;
    Log _log;
    std::deque<Waiting> _waiting;
    QTimer _again;
    bool _taking = false;
};

} // namespace backend
