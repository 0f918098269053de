#pragma once

#include "data/models/messaging/conversation.h"
#include "l10n/app_localizations.h"

#include <QString>

#include <optional>

namespace bubbletexts {

/// A byte count as "1023 B", "1.0 KB" or "1024.0 MB"; there is no larger unit.
[[nodiscard]] QString fileSize(qint64 bytes);
/// A length as "mm:ss", minutes and seconds each within the hour.
[[nodiscard]] QString duration(qint64 milliseconds);
/// The content as rich text that draws every "@Name Surname" in bold and everything else as the
/// characters it holds.
[[nodiscard]] QString mentionMarkup(const QString &content);
/// The quoted message in one line: a picture, a voice note or a file by its kind, anything else
/// by its content.
[[nodiscard]] QString quotePreview(
    const RepliedMessage &quoted, const std::optional<AppLocalizations> &l10n);

} // namespace bubbletexts
