#pragma once

#include <QStringList>

#include <optional>

struct EmailLog;

/// The names of a sent e-mail's attachments, from the loaded entry's metadata or, when it has
/// none, from the list entry's: the maps of its `attachments` list with a non-empty `name`.
[[nodiscard]] QStringList emailAttachmentNames(
    const EmailLog &log, const std::optional<EmailLog> &detail);
