#include "backend/server/waiting_writes.h"

#include "backend/server/clock.h"
#include "backend/server/token_masking.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// How often a waiting write tries the lock again.
constexpr std::chrono::milliseconds kTryAgainEvery(10);

} // namespace

WaitingWrites::WaitingWrites(
    Attempt attempt, GiveUp giveUp, std::chrono::milliseconds wait, Log log)
    : _attempt(std::move(attempt))
    , _giveUp(std::move(giveUp))
    , _wait(wait)
    , _log(std::move(log))
{
    _again.setSingleShot(true);
    _again.setInterval(kTryAgainEvery);
    QObject::connect(&_again, &QTimer::timeout, [this] { takeTurns(); });
}

void WaitingWrites::add(Request request, Responder respond)
{
    _waiting.push_back({ std::move(request), std::move(respond), clockNow() });
    if (_waiting.size() > 1)
        tell(_waiting.back());
    else
        takeTurns();
}

void WaitingWrites::tell(Waiting &waiting)
{
    if (waiting.told || !_log)
        return;
    waiting.told = true;
    _log(QString::fromLatin1(waiting.request.method) + u" /api/v1/"_s
        + maskTokens(waiting.request.segments.join(u'/'))
        + u" waits for another program's lock on the database"_s);
}

void WaitingWrites::takeTurns()
{
    // An answer given while a write is carried out never starts the next one inside it.
    if (_taking)
        return;
    _taking = true;
    while (!_waiting.empty()) {
        Waiting &next = _waiting.front();
        if (!_attempt(next.request, next.respond)) {
            if (next.since.msecsTo(clockNow()) < _wait.count()) {
                tell(next);
                _again.start();
                break;
            }
            _giveUp(next.respond);
        }
        _waiting.pop_front();
    }
    _taking = false;
}

} // namespace backend
