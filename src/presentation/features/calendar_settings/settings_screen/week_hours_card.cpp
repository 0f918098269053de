/*
 * Shows the working week as one folding row per day and writes what is ticked, picked or copied
 * into the shared settings draft. Each change takes the same path: a control's signal edits the
 * draft, then rebuild() throws the rows away and draws them again from it, so summaries and faults
 * follow. The widgets therefore hold no state that counts; which days are folded open and the
 * clock format are kept in the card itself. The draft is edited first and the rows rebuilt second,
 * or they would show the old hours.
 */
#include "presentation/features/calendar_settings/settings_screen/week_hours_card.h"

#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/copy_days_dialog.h"
#include "presentation/common/calendar/work_hours_day_card.h"
#include "presentation/common/calendar/work_hours_editor.h"
#include "presentation/common/calendar/work_hours_time_field.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_card_parts.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_draft.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_rules.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/divider.h"
#include "ui/expansion_tile.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

WeekHoursCard::WeekHoursCard(state::Scope &scope, const AppLocalizations &l10n,
    CalendarSettingsDraft &draft, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _draft(draft)
    , _rows(new QVBoxLayout)
{
    setObjectName(u"calendarWorkHours"_s);
    const ui::Theme &theme = ui::theme();
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.sm);
    column->addWidget(calendarcards::explanation(texts::workHoursHelper(l10n)));
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(0);
    column->addLayout(_rows);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        new SectionCard({ .child = body, .title = texts::workHours(l10n), .icon = u"schedule"_s }));
    // Settings that haven't loaded count as not twelve-hour. The rows are rebuilt only when the
    // format really changes, so other changes to the user's settings leave them alone.
    _settings = state::watch(scope, userSettingsProvider, this, [this](const auto &settings) {
        const bool twelve = settings.hasValue() && settings.value().timeFormat == u"12h"_s;
        if (twelve == _use12Hour)
            return;
        _use12Hour = twelve;
        rebuild();
    });
    // Draws the rows with the format known so far, without waiting for the settings.
    rebuild();
}

// Goes through the days in the order of dayKeys() and stops at the first with a fault, giving the
// day's label, a colon and the fault; with two faulty days the later one isn't named. None means
// that no day has a fault. It reads the draft, not the rows, so folded days count too.
std::optional<QString> WeekHoursCard::firstFault() const
{
    const WorkSchedule week = calendarsettings::weekOf(_draft.settings().workHours);
    for (const QString &key : WorkSchedule::dayKeys()) {
        if (const auto fault = WorkHoursDayCard::faultOf(_l10n, week[key]))
            return WorkHoursEditor::dayLabel(_l10n, key) + u": "_s + *fault;
    }
    return std::nullopt;
}

// Found by object name, null for a key that has no row. The pointer is good until the next
// rebuild(), which replaces each row, so don't keep it.
ui::ExpansionTile *WeekHoursCard::row(const QString &dayKey) const
{
    return findChild<ui::ExpansionTile *>(u"workHoursDay_"_s + dayKey);
}

// Every row anew; the control whose click changed the day may still be on the stack, so the old
// rows go once control is back in the event loop.
void WeekHoursCard::rebuild()
{
    while (QLayoutItem *item = _rows->takeAt(0)) {
        if (QWidget *old = item->widget()) {
            // Nameless, so that the row is found by its name only as drawn anew.
            old->setObjectName(QString());
            // The old row stays a child of the card until it is deleted, so without this it could
            // still be seen beside the new ones.
            old->hide();
            old->deleteLater();
        }
        // The layout item isn't part of any signal under way and can go at once, unlike its
        // widget.
        delete item;
    }
    for (const QString &key : WorkSchedule::dayKeys())
        _rows->addWidget(dayRow(key));
}

QWidget *WeekHoursCard::dayRow(const QString &key)
{
    // A day with nothing stored is drawn from a default WorkHours; drawing doesn't write that into
    // the draft.
    const WorkHours day = _draft.settings().workHours.value(key)
        ? *_draft.settings().workHours.value(key)
        : WorkHours {};
    const bool twelve = _use12Hour;
    const AppLocalizations l10n = _l10n;
    auto *tile = new ui::ExpansionTile(WorkHoursEditor::dayLabel(_l10n, key),
        calendarsettings::hoursSummary(_l10n, day, [l10n, twelve](const QString &time) {
            return WorkHoursTimeField::shownTime(l10n, time, twelve);
        }));
    tile->setObjectName(u"workHoursDay_"_s + key);
    tile->header()->setSubtitleLines(2);
    auto *tick = new ui::Checkbox;
    tick->setObjectName(u"workHoursDayOn_"_s + key);
    tick->setCheckState(day.enabled ? Qt::Checked : Qt::Unchecked);
    // Connected after the state is set, as otherwise drawing a ticked day would edit the draft and
    // start another rebuild. The day is read again from the draft so that its times are kept, and
    // a day not stored before is added with default ones.
    connect(tick, &ui::Checkbox::checkStateChanged, this, [this, key](Qt::CheckState state) {
        _draft.edit([&](CalendarSettings &c) {
            WorkHours changed = c.workHours.value(key) ? *c.workHours.value(key) : WorkHours {};
            changed.enabled = state == Qt::Checked;
            c.workHours.insert(key, changed);
        });
        rebuild();
    });
    tile->header()->setLeadingControl(tick);
    tile->contentLayout()->addWidget(dayBody(key));
    tile->setExpanded(_open.contains(key));
    // Remembers the open days by key, since the tile itself is gone after the next edit; without
    // it a day would fold shut as soon as one of its times was changed.
    connect(tile, &ui::ExpansionTile::expansionChanged, this, [this, key](bool open) {
        if (open)
            _open.insert(key);
        else
            _open.remove(key);
    });
    return tile;
}

QWidget *WeekHoursCard::dayBody(const QString &key)
{
    const ui::Theme &theme = ui::theme();
    const WorkHours day = _draft.settings().workHours.value(key)
        ? *_draft.settings().workHours.value(key)
        : WorkHours {};
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(theme.spacing.md, 0, theme.spacing.md, theme.spacing.sm);
    column->setSpacing(theme.spacing.sm);
    // Makes one time field that writes through `setter`, which picks the member to change: the
    // break's start field sets breakStart and leaves the other three times. The outer lambda may
    // capture by reference as it is used only in this method; the inner one runs later and so
    // copies `key` and `setter`.
    const auto timeField = [&](const QString &label, const QString &name,
                               const std::optional<QString> &value, auto setter) {
        auto *field = new WorkHoursTimeField(
            _l10n, { .label = label, .value = value, .use12Hour = _use12Hour }, body);
        field->setObjectName(name + key);
        connect(field, &WorkHoursTimeField::changed, this,
            [this, key, setter](const std::optional<QString> &picked) {
                // A change without a time is dropped, with no edit and no rebuild. A time can thus
                // be replaced here but not cleared; a break is removed with its button.
                if (!picked)
                    return;
                _draft.edit([&](CalendarSettings &c) {
                    WorkHours changed
                        = c.workHours.value(key) ? *c.workHours.value(key) : WorkHours {};
                    setter(changed, *picked);
                    c.workHours.insert(key, changed);
                });
                rebuild();
            });
        return field;
    };
    // Puts two fields on one line with equal stretch, so that they share the width evenly.
    const auto pair = [&](QWidget *first, QWidget *second) {
        auto *line = new QHBoxLayout;
        line->setSpacing(theme.spacing.sm);
        line->addWidget(first, 1);
        line->addWidget(second, 1);
        column->addLayout(line);
    };
    pair(timeField(texts::start(_l10n), u"workHoursStart_"_s, day.start,
             [](WorkHours &d, const QString &time) { d.start = time; }),
        timeField(texts::end(_l10n), u"workHoursEnd_"_s, day.end,
            [](WorkHours &d, const QString &time) { d.end = time; }));
    column->addWidget(new ui::Divider);

    const bool hasBreak = calendarsettings::hasLunchBreak(day);
    auto *breakLine = new QHBoxLayout;
    QLabel *heading = styledLabel(texts::lunchBreak(_l10n), theme.text.titleSmall);
    heading->setTextFormat(Qt::PlainText);
    breakLine->addWidget(heading, 1);
    auto *breakButton = new ui::Button(
        hasBreak ? texts::remove(_l10n) : texts::setBreak(_l10n), ui::Button::Variant::Text);
    breakButton->setObjectName(u"workHoursBreak_"_s + key);
    // `hasBreak` is the state at drawing. It still fits at the click because each edit made in
    // this card rebuilds the button: with a break shown the click removes it, without one it sets
    // one.
    connect(breakButton, &ui::Button::clicked, this, [this, key, hasBreak] {
        _draft.edit([&](CalendarSettings &c) {
            const WorkHours stored
                = c.workHours.value(key) ? *c.workHours.value(key) : WorkHours {};
            c.workHours.insert(key, calendarsettings::withLunchBreak(stored, !hasBreak));
        });
        rebuild();
    });
    breakLine->addWidget(breakButton);
    column->addLayout(breakLine);
    // Without a break there are no break fields, so break times can be edited only once the button
    // has set one.
    if (hasBreak) {
        pair(timeField(texts::start(_l10n), u"workHoursBreakStart_"_s, day.breakStart,
                 [](WorkHours &d, const QString &time) { d.breakStart = time; }),
            timeField(texts::end(_l10n), u"workHoursBreakEnd_"_s, day.breakEnd,
                [](WorkHours &d, const QString &time) { d.breakEnd = time; }));
    }
    const WorkSchedule week = calendarsettings::weekOf(_draft.settings().workHours);
    // The same test as in firstFault(), so a day named there has its message here. The message's
    // object name carries no day key, so with several faulty days it has to be looked up within a
    // day's row.
    if (const auto fault = WorkHoursDayCard::faultOf(_l10n, week[key])) {
        QLabel *message = styledLabel(*fault, theme.text.bodySmall);
        message->setObjectName(u"workHoursDayFault"_s);
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        keepTextColor(message, [] { return ui::theme().colors.error; });
        column->addWidget(message);
    }
    auto *copy = new ui::Button(texts::copyToOtherDays(_l10n), ui::Button::Variant::Text);
    copy->setObjectName(u"workHoursCopy_"_s + key);
    copy->setIconName(u"content_copy"_s);
    connect(copy, &ui::Button::clicked, this, [this, key] { copyDay(key); });
    column->addWidget(copy, 0, Qt::AlignRight);
    return body;
}

// Asks for the target days and waits for the answer. Dismissing the dialog and accepting it with
// no day chosen end alike: no edit, no rebuild and no message.
void WeekHoursCard::copyDay(const QString &key)
{
    CopyDaysDialog dialog(_l10n, key, this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
        return;
    const QStringList chosen(dialog.chosen().cbegin(), dialog.chosen().cend());
    // Replaces the whole map in a single edit, so however many days are chosen the rows are
    // rebuilt once. The success message then counts the chosen days, not the one copied from.
    _draft.edit([&](CalendarSettings &c) {
        c.workHours = calendarsettings::copiedDay(c.workHours, key, chosen);
    });
    rebuild();
    SnackBarHelper::showSuccess(this, texts::scheduleCopiedSuccess(_l10n, int(chosen.size())));
}
