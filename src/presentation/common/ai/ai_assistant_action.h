#pragma once

#include "state/async_value.h"

#include <QSet>
#include <QString>

#include <optional>

class AppLocalizations;

/// What an assistant's button says and where it leads.
struct AiAssistantAction {
    QString label;
    QString link;
};

/// The button for `assistant` ("Claude"; any other name is ChatGPT) given the user's connected
/// assistants: open it when connected, else connect it. Nothing while the connections load for
/// the first time; a failed load, even after an earlier one, counts as connected to none. Names are
/// compared exactly.
std::optional<AiAssistantAction> aiAssistantAction(
    const state::AsyncValue<QSet<QString>> &connections, const AppLocalizations &l10n,
    const QString &assistant);
