/*
 * Runs queued writes one at a time from the front of the queue. `add` and the timer both lead to
 * `takeTurns`, which drops a write once it is done or given up and stops at the first that is
 * still blocked. The timer tries that one again 10 ms later, and the event loop is free in
 * between.
 */
#include "backend/server/waiting_writes.h"

#include "backend/server/clock.h"
#include "backend/server/database.h"
#include "backend/server/deferred_answer.h"
#include "backend/server/token_masking.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// How often a waiting write tries the lock again.
constexpr std::chrono::milliseconds kTryAgainEvery(10);

} // namespace

WaitingWrites::WaitingWrites(Database &db, std::chrono::milliseconds wait, Log log)
    : _db(db)
    , _wait(wait)
    , _log(std::move(log))
{
    _again.setSingleShot(true);
    _again.setInterval(kTryAgainEvery);
    QObject::connect(&_again, &QTimer::timeout, [this] { takeTurns(); });
}

QString WaitingWrites::nameOf(const Request &request)
{
    return QString::fromLatin1(request.method) + u" /api/v1/"_s
        + maskTokens(request.segments.join(u'/'));
}

void WaitingWrites::add(QString name, Attempt attempt, GiveUp giveUp)
{
    _waiting.push_back({ std::move(name), std::move(attempt), std::move(giveUp), clockNow() });
    // One added while a write is carried out waits for that write, not for the lock.
    if (_waiting.size() > 1 && !_taking)
        tell(_waiting.back());
    else
        takeTurns();
}

void WaitingWrites::answerWritten(QString name, Responder respond, std::function<Response()> work)
{
    add(
        std::move(name),
        [this, respond, work = std::move(work)] {
            std::optional<Response> answer;
            // Starts as true for the case where `work` throws: the assignment below is then
            // skipped, and the error's answer still goes out. When the lock is held it turns
            // false, and the empty answer is dropped.
            bool taken = true;
            answerDeferred([&answer](Response response) { answer = std::move(response); },
                [&] {
                    Response written;
                    taken = _db.transactionIfFree([&] { written = work(); });
                    return written;
                });
            if (!taken)
                return false;
            respond(std::move(*answer));
            return true;
        },
        [respond] { respond(databaseBusyAnswer()); });
}

void WaitingWrites::tell(Waiting &waiting)
{
    if (waiting.told || !_log)
        return;
    waiting.told = true;
    _log(waiting.name + u" waits for another program's lock on the database"_s);
}

void WaitingWrites::takeTurns()
{
    // An answer given while a write is carried out never starts the next one inside it.
    if (_taking)
        return;
    _taking = true;
    while (!_waiting.empty()) {
        // The write stays at the front while it runs. Adding to the end of a `std::deque` keeps
        // this reference valid, and the loop then reaches what was added.
        Waiting &next = _waiting.front();
        if (!next.attempt()) {
            // The wait is checked only after a failed try, so even a wait of 0 gets one attempt.
            if (next.since.msecsTo(clockNow()) < _wait.count()) {
                tell(next);
                _again.start();
                break;
            }
            next.giveUp();
        }
        _waiting.pop_front();
    }
    _taking = false;
}

} // namespace backend
