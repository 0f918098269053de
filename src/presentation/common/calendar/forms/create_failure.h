#pragma once

#include <QString>
#include <QStringList>

#include <exception>

class AppLocalizations;

// How a refused create reaches the user: the calendar's warnings to confirm, or a message and
// the fields it names.
struct CreateFailure {
    bool calendarWarning = false;
    QStringList warnings;
    QString message;
    QStringList errorKeys;
};

[[nodiscard]] CreateFailure createFailureOf(
    const std::exception_ptr &failure, const AppLocalizations &l10n);
