#pragma once

#include <QWidget>

#include <optional>

class AppLocalizations;
class CalendarSettingsDraft;

/// The duration each kind of activity starts with, and the boxes the crews install in a day.
class DurationsCard : public QWidget {
    Q_OBJECT
public:
    DurationsCard(
        const AppLocalizations &l10n, CalendarSettingsDraft &draft, QWidget *parent = nullptr);

    /// The minutes the duration dialog gives for the activity key; none when cancelled, or
    /// when hours and minutes come to nothing.
    [[nodiscard]] std::optional<qint64> askDuration(const QString &key, qint64 minutes);

private:
    CalendarSettingsDraft &_draft;
};
