#pragma once

#include <QString>

class AppLocalizations;
struct WaitingFieldAction;

/// The label of a field step as the crew knows it.
QString fieldActionLabel(const WaitingFieldAction &waiting, const AppLocalizations &l10n);
/// Where the step stands, in words: what it waits for, or why it was refused or set aside.
QString fieldActionStanding(const WaitingFieldAction &waiting, const AppLocalizations &l10n);
