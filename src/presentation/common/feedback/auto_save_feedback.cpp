/*
 * Publishes the outcome of background saves as one shared state, with saved() and failed() both
 * going through publish().
 */
#include "presentation/common/feedback/auto_save_feedback.h"

std::optional<AutoSaveSignal> AutoSaveFeedback::build()
{
    return std::nullopt;
}

AutoSaveSignal AutoSaveFeedback::saved()
{
    return publish(false, std::nullopt);
}

AutoSaveSignal AutoSaveFeedback::failed(const QString &error)
{
    return publish(true, error);
}

AutoSaveSignal AutoSaveFeedback::publish(bool failed, std::optional<QString> error)
{
    // The number follows from the current state: the first signal gets 1, and after 4 comes 5.
    const std::optional<AutoSaveSignal> current = state();
    const AutoSaveSignal next {
        .sequence = current ? current->sequence + 1 : 1, .failed = failed, .error = std::move(error)
    };
    setState(next);
    return next;
}
