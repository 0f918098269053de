#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class AppLocalizations;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The day of a moment the back office received as text, in the page's language and the user's
/// time zone ("Jan 5, 2025"); none when the text is not a moment.
std::optional<QString> adminDayText(
    state::Scope &scope, const AppLocalizations &l10n, const std::optional<QString> &moment);

/// The time of day of `at` on the user's clock in the user's time zone, hours on the 24-hour
/// clock ("14:05:09").
QString adminTimeOfDayText(state::Scope &scope, const AppLocalizations &l10n, const QDateTime &at);

/// How long ago a moment received as text was, by the application's clock, in the page's
/// language; none when the text is not a moment.
std::optional<QString> adminTimeAgoText(
    state::Scope &scope, const AppLocalizations &l10n, const std::optional<QString> &moment);
