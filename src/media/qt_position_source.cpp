/*
 * Turns Qt's signal-based positioning into coroutines that yield a `PositionFix`. A request
 * connects the position and error signals to one shared `Answer`, asks the source for an update
 * and waits; the first signal to arrive resumes it, and it returns the fix or throws. The last
 * known position needs no waiting and is empty when there is no source or no valid record.
 */
#include "core/services/position_source.h"

#include <QGeoPositionInfoSource>

#include <coroutine>
#include <stdexcept>
#include <type_traits>

namespace positionsource {
namespace {

// An absent accuracy becomes 0.0, so 0.0 does not mean a perfect fix. Absent speed and heading
// keep the defaults of `PositionFix`.
PositionFix positionFixOf(const QGeoPositionInfo &info)
{
    const bool hasAccuracy = info.hasAttribute(QGeoPositionInfo::HorizontalAccuracy);
    PositionFix fix { info.coordinate().latitude(), info.coordinate().longitude(),
        hasAccuracy ? info.attribute(QGeoPositionInfo::HorizontalAccuracy) : 0.0 };
    if (info.hasAttribute(QGeoPositionInfo::GroundSpeed))
        fix.speed = info.attribute(QGeoPositionInfo::GroundSpeed);
    if (info.hasAttribute(QGeoPositionInfo::Direction))
        fix.heading = info.attribute(QGeoPositionInfo::Direction);
    return fix;
}

// One answer of the source: a position or an error, whichever comes first.
struct Answer {
    std::optional<QGeoPositionInfo> position;
    std::optional<QGeoPositionInfoSource::Error> error;
    // Null until the coroutine suspends, so a signal that comes earlier is only recorded.
    std::coroutine_handle<> waiter;

    [[nodiscard]] bool done() const { return position || error; }
    void wake()
    {
        // The handle is cleared before resuming, so a second signal finds no waiter and cannot
        // resume a coroutine that has already gone on.
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

struct AnswerAwaiter {
    Answer *answer;
    // An answer given during `requestUpdate` itself skips the suspension; its wake has already
    // run, and nothing else need come to resume the coroutine.
    bool await_ready() const noexcept { return answer->done(); }
    void await_suspend(std::coroutine_handle<> handle) { answer->waiter = handle; }
    void await_resume() const noexcept { }
};

class QtPositionSource final : public PositionSource {
public:
    QtPositionSource()
        : _source(QGeoPositionInfoSource::createDefaultSource(nullptr))
    {
        if (_source)
            _source->setPreferredPositioningMethods(
                QGeoPositionInfoSource::NonSatellitePositioningMethods);
    }

    QCoro::Task<std::optional<PositionFix>> lastKnownPosition() override
    {
        if (!_source)
            co_return std::nullopt;
        const QGeoPositionInfo info = _source->lastKnownPosition(true);
        if (!info.isValid())
            co_return std::nullopt;
        co_return positionFixOf(info);
    }

    QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds limit) override
    {
        co_return co_await currentPositionAt(limit, PositionAccuracy::Low);
    }

    QCoro::Task<PositionFix> currentPositionAt(
        std::chrono::milliseconds limit, PositionAccuracy accuracy) override
    {
        if (!_source)
            throw std::runtime_error("No positioning on this machine");
        auto answer = std::make_shared<Answer>();
        // Lives in the coroutine's frame, so both connections end when the request returns or
        // throws. The source outlasts the request and would otherwise keep calling these lambdas.
        QObject context;
        QObject::connect(_source.get(), &QGeoPositionInfoSource::positionUpdated, &context,
            [answer](const QGeoPositionInfo &info) {
                answer->position = info;
                answer->wake();
            });
        QObject::connect(_source.get(), &QGeoPositionInfoSource::errorOccurred, &context,
            [answer](QGeoPositionInfoSource::Error error) {
                answer->error = error;
                answer->wake();
            });
        // The preference stays on the source between calls, so it is set for each request: a Low
        // request after a High one goes back to non-satellite methods.
        _source->setPreferredPositioningMethods(accuracy == PositionAccuracy::High
                ? QGeoPositionInfoSource::AllPositioningMethods
                : QGeoPositionInfoSource::NonSatellitePositioningMethods);
        _source->requestUpdate(int(limit.count()));
        auto pending = AnswerAwaiter { answer.get() };
        co_await std::move(pending);
        // With a limit of 5000 ms and no fix in that time, Qt reports a timeout through the error
        // signal; the position is still empty and the request throws.
        if (!answer->position)
            throw std::runtime_error("The position could not be read");
        co_return positionFixOf(*answer->position);
    }

private:
    std::unique_ptr<QGeoPositionInfoSource> _source;
};

} // namespace
} // namespace positionsource

// A machine without positioning still gets an object. The lack shows in its calls: no last known
// position, and an exception from a request.
extern "C" Q_DECL_EXPORT PositionSource *torvanel_make_position_source()
{
    return new positionsource::QtPositionSource();
}
static_assert(std::is_same_v<decltype(torvanel_make_position_source), MakePositionSource>);
