/*
 * Holds one week's schedule and shows it as a column of day cards. A card never writes to the
 * schedule: it hands its changed day to a callback, which puts it into the editor's copy, builds
 * all cards anew and then passes the whole week to the owner. The setters go through the same
 * rebuild but leave the owner's callback alone, so an owner that pushes a schedule in does not
 * hear it back.
 */
#include "presentation/common/calendar/work_hours_editor.h"

#include "presentation/common/calendar/copy_days_dialog.h"
#include "presentation/common/calendar/work_hours_day_card.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_settings.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/theme.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Settings that hold no value yet count as the 24-hour clock; the value is read only after
// `hasValue()`.
bool twelveHourIn(const state::AsyncValue<UserSettings> &settings)
{
    return settings.hasValue() && settings.value().timeFormat == u"12h"_s;
}

} // namespace

WorkHoursEditor::WorkHoursEditor(
    const AppLocalizations &l10n, WorkSchedule schedule, OnChanged onChanged, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _schedule(std::move(schedule))
    , _onChanged(std::move(onChanged))
    , _column(new QVBoxLayout(this))
{
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(ui::theme().spacing.xs);
    rebuild();
}

WorkHoursEditor *WorkHoursEditor::forScope(state::Scope &scope, const AppLocalizations &l10n,
    WorkSchedule schedule, OnChanged onChanged, QWidget *parent)
{
    auto *editor = new WorkHoursEditor(l10n, std::move(schedule), std::move(onChanged), parent);
    // A settings change that leaves the clock style as it was ends at the early return of
    // `setUse12HourClock`, so the cards are not rebuilt for it.
    editor->_settings = state::watch(scope, userSettingsProvider, editor,
        [editor](const auto &settings) { editor->setUse12HourClock(twelveHourIn(settings)); });
    return editor;
}

QString WorkHoursEditor::dayLabel(const AppLocalizations &l10n, const QString &dayKey)
{
    // The table keeps functions instead of texts: it is built once, yet each call answers in the
    // language of the `l10n` it is given.
    static const QList<std::pair<QString, QString (*)(const AppLocalizations &)>> labels {
        { u"monday"_s, texts::monday }, { u"tuesday"_s, texts::tuesday },
        { u"wednesday"_s, texts::wednesday }, { u"thursday"_s, texts::thursday },
        { u"friday"_s, texts::friday }, { u"saturday"_s, texts::saturday },
        { u"sunday"_s, texts::sunday }
    };
    for (const auto &[key, label] : labels) {
        if (key == dayKey)
            return label(l10n);
    }
    return dayKey;
}

std::optional<QString> WorkHoursEditor::firstFault() const
{
    for (const QString &key : WorkSchedule::dayKeys()) {
        if (const auto fault = WorkHoursDayCard::faultOf(_l10n, _schedule[key]))
            return dayLabel(_l10n, key) + u": "_s + *fault;
    }
    return std::nullopt;
}

void WorkHoursEditor::setSchedule(WorkSchedule schedule)
{
    _schedule = std::move(schedule);
    rebuild();
}

void WorkHoursEditor::setCopyToOtherDays(bool on)
{
    if (_copyToOtherDays == on)
        return;
    _copyToOtherDays = on;
    rebuild();
}

void WorkHoursEditor::setUse12HourClock(bool on)
{
    if (_use12Hour == on)
        return;
    _use12Hour = on;
    rebuild();
}

// Every card anew; a card that reported the change may still be on the stack, so the old ones
// go once control is back in the event loop.
void WorkHoursEditor::rebuild()
{
    for (WorkHoursDayCard *card : std::as_const(_cards)) {
        // Deletion is deferred and the card stays a child of the editor until then, so without
        // hiding it would still be painted among the new ones.
        card->hide();
        _column->removeWidget(card);
        card->deleteLater();
    }
    _cards.clear();
    for (const QString &key : WorkSchedule::dayKeys()) {
        // `key` is captured by value because the loop's reference ends before a card calls back.
        // With copying off, `onCopy` is an empty function, which leaves the card without a copy
        // button.
        auto *card = new WorkHoursDayCard(_l10n,
            { .name = dayLabel(_l10n, key),
                .day = _schedule[key],
                .use12Hour = _use12Hour,
                .onChanged = [this, key](const WorkDaySchedule &day) { update(key, day); },
                .onCopy = _copyToOtherDays ? std::function<void()>([this, key] { copyDay(key); })
                                           : std::function<void()>() },
            this);
        _column->addWidget(card);
        _cards.append(card);
    }
}

void WorkHoursEditor::update(const QString &dayKey, const WorkDaySchedule &day)
{
    // `dayKey` may refer into the callback of the very card that reported; it outlives `rebuild()`
    // because old cards are deleted later.
    _schedule = _schedule.copyWithDay(dayKey, day);
    rebuild();
    _onChanged(_schedule);
}

void WorkHoursEditor::copyDay(const QString &dayKey)
{
    CopyDaysDialog dialog(_l10n, dayKey, this);
    // Cancelling, or accepting with no day chosen, changes nothing and reports nothing. Copying to
    // three days makes one report, not three.
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
        return;
    const qsizetype count = dialog.chosen().size();
    _schedule = CopyDaysDialog::copied(_schedule, dayKey, dialog.chosen());
    rebuild();
    _onChanged(_schedule);
    SnackBarHelper::showSuccess(this, texts::scheduleCopiedSuccess(_l10n, int(count)));
}
