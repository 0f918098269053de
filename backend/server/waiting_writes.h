#pragma once

#include "backend/server/http_types.h"

#include <QDateTime>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

namespace backend {

/// The writes that wait for the database's write lock while another program holds it, in the
/// order they came. The stand-in answers every request on one thread: a write that waited on
/// it would hold up every read behind it, which can be answered from what was last committed.
/// Each write is tried again until it takes the lock or its wait is over (on the stand-in's
/// clock), and then answered as a busy server; a later write never goes before an earlier one.
class WaitingWrites {
public:
    /// Carries out the write and answers it; false, with nothing kept, while the lock is held.
    using Attempt = std::function<bool(Request &, const Responder &)>;
    /// Answers a write whose wait is over.
    using GiveUp = std::function<void(const Responder &)>;
    using Log = std::function<void(const QString &)>;

    WaitingWrites(Attempt attempt, GiveUp giveUp, std::chrono::milliseconds wait, Log log);

    /// Carries out `request` now when no write waits before it and the lock is free, else when
    /// its turn comes.
    void add(Request request, Responder respond);

private:
    struct Waiting {
        Request request;
        Responder respond;
        QDateTime since;
        bool told = false;
    };

    void takeTurns();
    // Logs once that `waiting` waits for the lock.
    void tell(Waiting &waiting);

    Attempt _attempt;
    GiveUp _giveUp;
    std::chrono::milliseconds _wait;
    Log _log;
    std::deque<Waiting> _waiting;
    QTimer _again;
    bool _taking = false;
};

} // namespace backend
