#pragma once

#include <QString>

class AppLocalizations;

/// The greeting of the local hour: morning before 12, afternoon until 17 inclusive, then evening.
QString heroGreeting(int hour, const AppLocalizations &l10n);

/// The name's first word, white space around it dropped; empty for an empty name.
QString firstNameOf(const QString &name);
