#pragma once

#include "data/models/messaging/conversation.h"

#include <QList>
#include <QString>

namespace chatsearch {

/// The messages whose content holds `query` (trimmed), either case, in their order; all of them
/// for a blank query. Nothing else of a message is searched.
[[nodiscard]] QList<Message> filtered(const QList<Message> &messages, const QString &query);
/// Whether message `index` of `shown` begins a run: the first, or another sender user than the
/// one before it in `shown`.
[[nodiscard]] bool beginsRun(const QList<Message> &shown, qsizetype index);

} // namespace chatsearch
