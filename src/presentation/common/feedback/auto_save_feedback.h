#pragma once

#include "state/state.h"

#include <QString>

#include <optional>

/// One announcement of a background save. Every announcement has a new number, so that two
/// successes in a row are still two changes.
struct AutoSaveSignal {
    int sequence = 1;
    bool failed = false;
    std::optional<QString> error; // absent on success

    bool operator==(const AutoSaveSignal &) const = default;
};

/// Lets background savers announce "saved" or "failed to save" without a screen at hand; the
/// root view turns each announcement into a notice.
class AutoSaveFeedback final : public state::Notifier<std::optional<AutoSaveSignal>> {
public:
    std::optional<AutoSaveSignal> build() override;

    AutoSaveSignal saved();
    /// `error` is the failure's text.
    AutoSaveSignal failed(const QString &error);

private:
    AutoSaveSignal publish(bool failed, std::optional<QString> error);
};

inline const auto autoSaveFeedbackProvider
    = state::notifierProvider<AutoSaveFeedback>(state::Lifetime::KeepAlive);
