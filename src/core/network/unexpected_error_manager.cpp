#include "core/network/unexpected_error_manager.h"

#include "core/utils/app_clock.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kRepeatWindowMs = 60'000;

struct RelayState {
    UnexpectedErrorManager::Callback onUnexpectedError;
    int handedOn = 0;
    QString lastKey;
    QDateTime lastAt;
};

RelayState &relayState()
{
    static RelayState state;
    return state;
}

} // namespace

QString errorKey(const UnexpectedErrorContext &failure)
{
    return failure.method + u':' + failure.path + u':' + QString::number(failure.statusCode);
}

void UnexpectedErrorManager::setOnUnexpectedError(Callback callback)
{
    relayState().onUnexpectedError = std::move(callback);
}

void UnexpectedErrorManager::notify(const UnexpectedErrorContext &context)
{
    RelayState &state = relayState();
    if (!state.onUnexpectedError || state.handedOn >= kMaxEventsPerRun)
        return;
    const QString key = errorKey(context);
    const QDateTime now = AppClock::now();
    if (key == state.lastKey && state.lastAt.msecsTo(now) < kRepeatWindowMs)
        return;
    state.lastKey = key;
    state.lastAt = now;
    ++state.handedOn;
    const Callback callback = state.onUnexpectedError;
    callback(context);
}

void UnexpectedErrorManager::reset()
{
    relayState() = RelayState {};
}
