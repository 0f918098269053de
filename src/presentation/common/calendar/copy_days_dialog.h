#pragma once

#include "data/models/team/work_schedule.h"

#include "ui/dialog.h"

#include <QMap>
#include <QSet>
#include <QString>

class AppLocalizations;

namespace ui {
class Button;
class Checkbox;
} // namespace ui

/// Asks which other weekdays take one day's hours: a tick per day and two quick choices,
/// Monday to Friday and every day.
class CopyDaysDialog : public ui::Dialog {
    Q_OBJECT
public:
    CopyDaysDialog(const AppLocalizations &l10n, QString sourceDay, QWidget *parent = nullptr);

    [[nodiscard]] const QSet<QString> &chosen() const { return _chosen; }

    /// Monday to Friday but the source: all of them unchosen when all were chosen, else all
    /// chosen; other chosen days stay.
    [[nodiscard]] static QSet<QString> toggledWeekdays(
        const QSet<QString> &chosen, const QString &sourceDay);
    /// Every day but the source, or none when all of them were chosen.
    [[nodiscard]] static QSet<QString> toggledAllDays(
        const QSet<QString> &chosen, const QString &sourceDay);
    /// The week with the source day's hours, switch and break on each chosen day.
    [[nodiscard]] static WorkSchedule copied(
        const WorkSchedule &week, const QString &sourceDay, const QSet<QString> &chosen);

private:
    void choose(QSet<QString> chosen);

    QString _source;
    QSet<QString> _chosen;
    QMap<QString, ui::Checkbox *> _ticks;
    ui::Button *_copy;
};
