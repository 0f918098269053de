#pragma once

#include "core/utils/time/date_time.h"

#include <optional>

class AppLocalizations;
class QString;
struct Quote;

/// Where the automatic follow-ups of a sent quote stand, as the backend wrote them on it.
struct QuoteFollowUps {
    bool enabled = true;
    bool stopped = false;
    int sent = 0;
    int maximum = 0;
    std::optional<DateTime> nextAt;

    static QuoteFollowUps of(const Quote &quote);
    /// Stopping or resuming means something only while the company sends follow-ups and some
    /// are stopped or still to come.
    [[nodiscard]] bool canToggle() const { return enabled && (stopped || nextAt); }
};

/// The row's sentence; the next date in the company's zone.
QString quoteFollowUpsText(
    const AppLocalizations &l10n, const QuoteFollowUps &followUps, const QString &timeZone);
