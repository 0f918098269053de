#pragma once

#include "state/providers.h"

#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QSet<QString>> loadAiConnections(state::Ref &ref);

/// The names of the AI assistants ("Claude", "ChatGPT") the signed-in user connected to the
/// company's read-only connector. A failed reply, or one without the list, is the error state.
inline const auto aiConnectionsProvider = state::futureProvider(loadAiConnections);
