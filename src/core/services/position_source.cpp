/*
 * Forwards position questions to the source supplied by the media module, looked up anew on each
 * call. Without a source, the last known position is answered with none, while both fresh-position
 * calls throw, as their result type cannot express none. The throw happens inside a coroutine, so
 * the caller meets it when awaiting the task.
 */
#include "core/services/position_source.h"

#include "core/utils/media_module.h"

#include <stdexcept>

namespace {

// Loads the media module's positioning at the first question, so that a page that only holds
// the source loads no positioning library.
class ModulePositionSource final : public PositionSource {
public:
    QCoro::Task<std::optional<PositionFix>> lastKnownPosition() override
    {
        PositionSource *source = _source.get();
        if (!source)
            co_return std::nullopt;
        co_return co_await source->lastKnownPosition();
    }

    QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds limit) override
    {
        PositionSource *source = _source.get();
        if (!source)
            throw std::runtime_error("No positioning on this machine");
        co_return co_await source->currentPosition(limit);
    }

    // Overridden because the base version drops the accuracy and passes on only the limit.
    QCoro::Task<PositionFix> currentPositionAt(
        std::chrono::milliseconds limit, PositionAccuracy accuracy) override
    {
        PositionSource *source = _source.get();
        if (!source)
            throw std::runtime_error("No positioning on this machine");
        co_return co_await source->currentPositionAt(limit, accuracy);
    }

private:
    MediaModuleFacility<PositionSource> _source { "torvanel_make_position_source" };
};

} // namespace

std::shared_ptr<PositionSource> makeQtPositionSource()
{
    return std::make_shared<ModulePositionSource>();
}
