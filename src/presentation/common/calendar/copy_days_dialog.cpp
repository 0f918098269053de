/*
 * Lets the user tick the days that take another day's hours, and works out the resulting week. The
 * day boxes and the two quick chips each compute a new chosen set and pass it to choose(), the one
 * place that stores it and brings the boxes and the copy button in line with it. The static
 * functions hold the rules and use no widget state, so the set from chosen() can be handed to
 * copied() once the dialog has been accepted.
 */
#include "presentation/common/calendar/copy_days_dialog.h"

#include "presentation/common/calendar/work_hours_editor.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/common_actions.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The first `firstDays` day keys in their order, without the source. With 5, a source among the
// first five leaves four targets, and a later one leaves all five. first() requires that there are
// at least `firstDays` keys.
QList<QString> targetsBesides(const QString &sourceDay, qsizetype firstDays)
{
    QList<QString> targets;
    for (const QString &key : WorkSchedule::dayKeys().first(firstDays)) {
        if (key != sourceDay)
            targets.append(key);
    }
    return targets;
}

// All of `days` unchosen when every one was chosen, else all of them chosen.
QSet<QString> toggledAmong(const QSet<QString> &chosen, const QList<QString> &days)
{
    QSet<QString> next = chosen;
    const bool all
        = std::ranges::all_of(days, [&](const QString &day) { return chosen.contains(day); });
    for (const QString &day : days) {
        if (all)
            next.remove(day);
        else
            next.insert(day);
    }
    return next;
}

} // namespace

CopyDaysDialog::CopyDaysDialog(const AppLocalizations &l10n, QString sourceDay, QWidget *parent)
    : ui::Dialog(texts::copyScheduleFrom(l10n, WorkHoursEditor::dayLabel(l10n, sourceDay)), parent)
    , _source(std::move(sourceDay))
{
    setObjectName(u"copyDaysDialog"_s);
    setMessage(texts::selectDaysToCopy(l10n));
    auto *quick = new QHBoxLayout;
    quick->setSpacing(ui::theme().spacing.sm);
    auto *weekdays = new ui::Chip(texts::weekdays(l10n));
    weekdays->setObjectName(u"copyDaysWeekdays"_s);
    auto *allDays = new ui::Chip(texts::allDays(l10n));
    allDays->setObjectName(u"copyDaysAll"_s);
    quick->addWidget(weekdays);
    quick->addWidget(allDays);
    quick->addStretch();
    contentLayout()->addLayout(quick);
    connect(weekdays, &QAbstractButton::clicked, this,
        [this] { choose(toggledWeekdays(_chosen, _source)); });
    connect(allDays, &QAbstractButton::clicked, this,
        [this] { choose(toggledAllDays(_chosen, _source)); });
    for (const QString &day : targetsBesides(_source, WorkSchedule::dayKeys().size())) {
        auto *tick = new ui::Checkbox(WorkHoursEditor::dayLabel(l10n, day));
        tick->setObjectName(u"copyDay_"_s + day);
        contentLayout()->addWidget(tick);
        _ticks.insert(day, tick);
        // clicked comes from the user's clicks and not from a state set in code, so the
        // setCheckState() calls in choose() do not lead back here.
        connect(tick, &QAbstractButton::clicked, this, [this, day, tick] {
            QSet<QString> next = _chosen;
            if (tick->checkState() == Qt::Checked)
                next.insert(day);
            else
                next.remove(day);
            choose(next);
        });
    }
    addAction(texts::cancel(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"copyDaysCancel"_s);
    _copy = addAction(texts::copyScheduleAction(l10n), ActionRole::Primary, QDialog::Accepted);
    _copy->setObjectName(u"copyDaysCopy"_s);
    // Has to come last: choose() walks the boxes and uses _copy, which has no value before
    // addAction() returns it. The empty set starts the dialog with the copy button disabled.
    choose({});
}

void CopyDaysDialog::choose(QSet<QString> chosen)
{
    _chosen = std::move(chosen);
    for (auto it = _ticks.cbegin(); it != _ticks.cend(); ++it)
        it.value()->setCheckState(_chosen.contains(it.key()) ? Qt::Checked : Qt::Unchecked);
    _copy->setEnabled(!_chosen.isEmpty());
}

QSet<QString> CopyDaysDialog::toggledWeekdays(const QSet<QString> &chosen, const QString &sourceDay)
{
    return toggledAmong(chosen, targetsBesides(sourceDay, 5));
}

QSet<QString> CopyDaysDialog::toggledAllDays(const QSet<QString> &chosen, const QString &sourceDay)
{
    const QList<QString> targets = targetsBesides(sourceDay, WorkSchedule::dayKeys().size());
    const bool all
        = std::ranges::all_of(targets, [&](const QString &day) { return chosen.contains(day); });
    // Builds a new set instead of editing `chosen`, so nothing outside the targets survives,
    // unlike with the weekdays toggle.
    return all ? QSet<QString>() : QSet<QString>(targets.cbegin(), targets.cend());
}

WorkSchedule CopyDaysDialog::copied(
    const WorkSchedule &week, const QString &sourceDay, const QSet<QString> &chosen)
{
    // The loop runs over the day keys, not over `chosen`: an unknown key in `chosen` is ignored,
    // and the source day is skipped even when it was chosen.
    const WorkDaySchedule source = week[sourceDay];
    WorkSchedule next = week;
    for (const QString &day : WorkSchedule::dayKeys()) {
        if (day != sourceDay && chosen.contains(day))
            next = next.copyWithDay(day, source);
    }
    return next;
}
