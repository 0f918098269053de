/*
 * Builds a card of scheduling rules, each a text with a switch or a dropdown at its end, and
 * writes each change into the shared settings draft. The constructor reads the draft once to fill
 * the controls; from then on data flows from control to draft, so a change made to the draft
 * elsewhere doesn't show in them. The roll-over chips differ: two watched providers have them
 * redrawn, and each redraw reads the draft again. Scope and draft are held by reference and must
 * outlive the card.
 */
#include "presentation/features/calendar_settings/settings_screen/scheduling_rules_card.h"

#include "data/models/calendar/scheduled_activity_enums.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_settings.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/company_activity_types_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_card_parts.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_draft.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_rules.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Fixed, so that the dropdowns are equally wide whatever the length of their items.
constexpr int kRuleChoiceWidth = 180;

// The state is set before the signal is connected, so building a switch that is on doesn't count
// as a change and leaves the draft unedited. The switch is its own connection's context, so the
// callback ends with it.
ui::Switch *calendarRuleSwitch(const QString &name, bool on, std::function<void(bool)> changed)
{
    auto *toggle = new ui::Switch;
    toggle->setObjectName(name);
    toggle->setChecked(on);
    QObject::connect(toggle, &QAbstractButton::toggled, toggle, std::move(changed));
    return toggle;
}

// Items and value go in before the callback, so filling the field isn't taken for a pick. `shown`
// has to match the value of one of the items; the callers see to that by adding an unlisted stored
// number to the items or by mapping an unknown text to a listed one.
AppDropdownField *ruleChoice(const AppLocalizations &l10n, const QString &name,
    QList<DropdownItem> items, const QVariant &shown, std::function<void(const QVariant &)> picked)
{
    auto *field = new AppDropdownField(l10n, QString());
    field->setObjectName(name);
    field->setFixedWidth(kRuleChoiceWidth);
    field->setItems(std::move(items));
    field->setValue(shown);
    // The field is given the picked value first and the rule's callback runs second, so the field
    // already holds the new choice when the draft changes.
    field->setOnChanged([field, picked = std::move(picked)](const QVariant &value) {
        field->setValue(value);
        picked(value);
    });
    return field;
}

// Minutes to choose from; a stored number that is none of them is offered too, so the field
// shows it and it goes back unchanged.
QList<DropdownItem> minuteItems(const AppLocalizations &l10n, QList<qint64> choices, qint64 stored)
{
    // A stored 45 with the choices 15, 30 and 60 gives 15, 30, 45, 60; a stored 30 adds nothing.
    // The list is taken by value, so the caller's own stays as it was.
    if (!choices.contains(stored))
        choices.append(stored);
    std::ranges::sort(choices);
    QList<DropdownItem> items;
    // Only the label narrows the number to int; the item's value stays a qint64, as the draft
    // holds it.
    for (const qint64 minutes : choices)
        items.append({ .value = minutes, .text = texts::slotMinutes(l10n, int(minutes)) });
    return items;
}

// The choices for the number of columns, headed by an automatic entry whose value is an invalid
// QVariant. That stands for an empty `stored`, and the field's callback in the constructor turns
// it back into one. A stored 10 gives automatic, 4, 6, 8, 10, 12, 20.
QList<DropdownItem> overlapItems(const AppLocalizations &l10n, const std::optional<qint64> &stored)
{
    QList<qint64> choices { 4, 6, 8, 12, 20 };
    if (stored && !choices.contains(*stored))
        choices.append(*stored);
    // Sorted while the list holds numbers alone; the automatic entry is put in front afterwards
    // and so stays on top.
    std::ranges::sort(choices);
    QList<DropdownItem> items { { .value = QVariant(), .text = texts::automatic(l10n) } };
    for (const qint64 columns : choices)
        items.append({ .value = columns, .text = QString::number(columns) });
    return items;
}

// An empty or unknown view is shown as the week. This changes the display alone: the draft keeps
// the stored text until a view is picked.
QString shownView(const QString &stored)
{
    return stored == u"day" || stored == u"month" ? stored : u"week"_s;
}

} // namespace

SchedulingRulesCard::SchedulingRulesCard(state::Scope &scope, const AppLocalizations &l10n,
    CalendarSettingsDraft &draft, bool companyWide, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _draft(draft)
{
    setObjectName(u"schedulingRulesCard"_s);
    // A reference into the draft, read here for the starting values. The callbacks don't capture
    // it; each gets the settings to change as its argument.
    const CalendarSettings &s = draft.settings();
    auto *card = new ui::Card;
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
    QVBoxLayout *rows = card->contentLayout();
    rows->setSpacing(ui::theme().spacing.sm);
    // Copied into each callback, where it holds just the card's pointer; the inner lambdas carry
    // the new value by copy.
    const auto edit = [this](CalendarSettingsDraft::Edit change) { _draft.edit(change); };
    const auto number = [](const QVariant &value) { return value.toLongLong(); };

    // The order of this list is the order on the card. The rows have no parent yet; they get one
    // when the loop at the end adds them to the card's layout.
    QList<QWidget *> list {
        calendarcards::rowWithEnd(texts::autoScheduleEnabled(l10n), texts::autoScheduleHelper(l10n),
            calendarRuleSwitch(u"ruleAutoSchedule"_s, s.autoScheduleEnabled,
                [edit](
                    bool on) { edit([on](CalendarSettings &c) { c.autoScheduleEnabled = on; }); })),
        calendarcards::rowWithEnd(texts::timeSlotDurationMinutes(l10n),
            texts::timeSlotDurationHelper(l10n),
            ruleChoice(l10n, u"ruleTimeSlot"_s,
                minuteItems(l10n, { 15, 30, 60 }, s.timeSlotDuration), s.timeSlotDuration,
                [edit, number](const QVariant &v) {
                    edit([m = number(v)](CalendarSettings &c) { c.timeSlotDuration = m; });
                })),
        calendarcards::rowWithEnd(texts::bufferTimeMinutes(l10n), texts::bufferTimeHelper(l10n),
            ruleChoice(l10n, u"ruleBufferTime"_s,
                minuteItems(l10n, { 0, 15, 30, 60 }, s.bufferTimeMinutes), s.bufferTimeMinutes,
                [edit, number](const QVariant &v) {
                    edit([m = number(v)](CalendarSettings &c) { c.bufferTimeMinutes = m; });
                })),
        calendarcards::rowWithEnd(texts::hideCancelledActivities(l10n),
            texts::hideCancelledActivitiesHelper(l10n),
            calendarRuleSwitch(u"ruleHideCancelled"_s, s.hideCancelledActivities,
                [edit](bool on) {
                    edit([on](CalendarSettings &c) { c.hideCancelledActivities = on; });
                })),
        calendarcards::rowWithEnd(texts::calendarDefaultView(l10n), QString(),
            ruleChoice(l10n, u"ruleDefaultView"_s,
                { { .value = u"day"_s, .text = texts::dayView(l10n) },
                    { .value = u"week"_s, .text = texts::weekView(l10n) },
                    { .value = u"month"_s, .text = texts::monthView(l10n) } },
                shownView(s.defaultView),
                [edit](const QVariant &v) {
                    edit([view = v.toString()](CalendarSettings &c) { c.defaultView = view; });
                })),
        calendarcards::rowWithEnd(texts::requireTimeEditReason(l10n),
            texts::requireTimeEditReasonHelper(l10n),
            calendarRuleSwitch(u"ruleTimeEditReason"_s, s.requireTimeEditReason,
                [edit](bool on) {
                    edit([on](CalendarSettings &c) { c.requireTimeEditReason = on; });
                })),
        calendarcards::rowWithEnd(texts::hideTimeGrid(l10n), texts::hideTimeGridHelper(l10n),
            calendarRuleSwitch(u"ruleHideTimeGrid"_s, s.hideTimeGrid,
                [edit](bool on) { edit([on](CalendarSettings &c) { c.hideTimeGrid = on; }); })),
    };
    // The roll-over is the company's: a facility sends the stored list back untouched.
    if (companyWide)
        list.append(rollOverBlock(l10n));
    // Appended in a second step so that the roll-over block, when there is one, stands between the
    // time grid rule and the reschedule reason.
    list.append({
        calendarcards::rowWithEnd(texts::requireRescheduleReason(l10n),
            texts::requireRescheduleReasonHelper(l10n),
            calendarRuleSwitch(u"ruleRescheduleReason"_s, s.requireRescheduleReason,
                [edit](bool on) {
                    edit([on](CalendarSettings &c) { c.requireRescheduleReason = on; });
                })),
        calendarcards::rowWithEnd(texts::maxOverlapColumns(l10n),
            texts::maxOverlapColumnsHelper(l10n),
            ruleChoice(l10n, u"ruleOverlapColumns"_s, overlapItems(l10n, s.maxOverlapColumns),
                s.maxOverlapColumns ? QVariant(*s.maxOverlapColumns) : QVariant(),
                [edit](const QVariant &v) {
                    // The validity check keeps automatic apart from a number: toLongLong() on the
                    // invalid value would give 0, and zero columns would be written instead of
                    // none set.
                    const std::optional<qint64> columns
                        = v.isValid() ? std::optional(v.toLongLong()) : std::nullopt;
                    edit([columns](CalendarSettings &c) { c.maxOverlapColumns = columns; });
                })),
        calendarcards::rowWithEnd(texts::activityDetailLayoutSetting(l10n),
            texts::activityDetailLayoutHelper(l10n),
            ruleChoice(l10n, u"ruleDetailLayout"_s,
                { { .value = u"columns"_s, .text = texts::activityDetailLayoutColumns(l10n) },
                    { .value = u"rows"_s, .text = texts::activityDetailLayoutRows(l10n) } },
                s.activityDetailLayout == u"rows"_s ? u"rows"_s : u"columns"_s,
                [edit](const QVariant &v) {
                    // Columns is what no stored value means.
                    const std::optional<QString> layout
                        = v.toString() == u"rows" ? std::optional(u"rows"_s) : std::nullopt;
                    // Picking rows writes "rows"; picking columns empties the field, so the word
                    // "columns" is never written from here.
                    edit([layout](CalendarSettings &c) { c.activityDetailLayout = layout; });
                })),
        calendarcards::rowWithEnd(texts::clockToleranceMinutes(l10n),
            texts::clockToleranceDescription(l10n),
            ruleChoice(l10n, u"ruleClockTolerance"_s,
                minuteItems(l10n, { 0, 5, 10, 15, 20, 30 }, s.clockToleranceMinutes),
                s.clockToleranceMinutes,
                [edit, number](const QVariant &v) {
                    edit([m = number(v)](CalendarSettings &c) { c.clockToleranceMinutes = m; });
                })),
        calendarcards::rowWithEnd(texts::requirePhotoOnClock(l10n),
            texts::requirePhotoOnClockHint(l10n),
            calendarRuleSwitch(u"ruleClockPhoto"_s, s.requireClockPhoto,
                [edit](
                    bool on) { edit([on](CalendarSettings &c) { c.requireClockPhoto = on; }); })),
        calendarcards::rowWithEnd(texts::requireJustificationOnClock(l10n),
            texts::requireJustificationOnClockHint(l10n),
            calendarRuleSwitch(u"ruleClockJustification"_s, s.requireClockJustification,
                [edit](bool on) {
                    edit([on](CalendarSettings &c) { c.requireClockJustification = on; });
                })),
    });
    // Dividers go between rows, not before the first or after the last: the 13 rows of a facility
    // get 12, the 14 of the whole company 13.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0)
            rows->addWidget(new ui::Divider);
        rows->addWidget(list[i]);
    }
}

// Called for the whole company alone, and the one place that sets `_chips` and `_chipFlow`. For a
// facility both stay null and neither provider is watched, so showRollOverChips() must not be
// called there.
QWidget *SchedulingRulesCard::rollOverBlock(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *block = new QWidget;
    block->setObjectName(u"rollOverdueTypes"_s);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, theme.spacing.sm, 0, theme.spacing.sm);
    column->setSpacing(theme.spacing.xs);
    auto *title = new QLabel(texts::rollOverdueTypes(l10n));
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(theme.font(theme.text.titleSmall));
    auto *helper = calendarcards::explanation(texts::rollOverdueTypesHelper(l10n));
    _chips = new QWidget;
    _chipFlow = new ui::FlowLayout(_chips, theme.spacing.sm);
    _chipFlow->setContentsMargins(0, theme.spacing.xs, 0, 0);
    column->addWidget(title);
    column->addWidget(helper);
    column->addWidget(_chips);
    // The value handed over is ignored, since a redraw needs both providers and reads them itself.
    // The flow has to exist before the watches are set up, because a repaint uses it.
    const auto repaint = [this](const auto &) { showRollOverChips(); };
    _lookup = state::watch(_scope, activityTypeLookupProvider, this, repaint);
    _companyTypes = state::watch(_scope, activeCompanyActivityTypesProvider, this, repaint);
    // The first chips are drawn here and don't wait for a change in either provider.
    showRollOverChips();
    return block;
}

// Draws the chips anew from the two providers and the draft. Because the ticks come from the
// draft, a type switched on but not yet saved stays on when the company's types arrive later.
void SchedulingRulesCard::showRollOverChips()
{
    // takeAt() hands the item over, and deleting an item doesn't delete its widget, so both are
    // deleted. This happens at once, so the method must not be called from a chip's own signal.
    while (QLayoutItem *item = _chipFlow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    const ActivityTypeLookup lookup = _scope.read(activityTypeLookupProvider);
    QStringList keys;
    for (const auto &entry : kScheduledActivityTypeNames) {
        // Custom gets no chip of its own; the company's types come in below under their own keys.
        if (entry.value != ScheduledActivityType::Custom)
            keys.append(QString::fromLatin1(entry.wire));
    }
    // The company's own types join once they are read; while they load, or when they fail,
    // the built-in ones stand alone.
    const auto companyTypes = _scope.read(activeCompanyActivityTypesProvider);
    // Both checks are needed, so that a value held along with an error isn't used.
    if (companyTypes.hasValue() && !companyTypes.hasError()) {
        for (const CompanyActivityType &type : companyTypes.value())
            keys.append(type.key);
    }
    for (const QString &key : std::as_const(keys)) {
        const ActivityTypeChrome chrome = lookup.activityTypeChromeForKey(l10n, key);
        auto *chip = new ui::Chip(chrome.label, ui::Chip::Kind::Filter);
        chip->setObjectName(u"rollOverdue_"_s + key);
        chip->setIconName(chrome.icon);
        chip->setIconColor(chrome.color);
        // Checked before the connection is made, as otherwise each redraw would send the chips
        // that are on back to the draft as edits.
        chip->setChecked(_draft.settings().rollOverdueTypes.contains(key));
        connect(chip, &QAbstractButton::toggled, this, [this, key](bool on) {
            // The new list is worked out from the one in the draft at the time of the click, not
            // from the one at drawing, so toggling two chips in turn keeps both changes. `key` and
            // `on` are captured by reference, which relies on edit() running the change before it
            // returns.
            _draft.edit([&](CalendarSettings &c) {
                c.rollOverdueTypes = calendarsettings::withRollOver(c.rollOverdueTypes, key, on);
            });
        });
        _chipFlow->addWidget(chip);
    }
}
