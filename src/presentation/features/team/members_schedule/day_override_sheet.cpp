/*
 * Builds the bottom sheet that edits one date of a member and sends the result. The handlers share
 * a single SheetParts, so they all work on the same values. A changed switch or time is written
 * into those values first, then fillBody discards the body and builds it again from them; the
 * controls are not read back on saving. A save upserts the values or, with the override off,
 * removes what was stored. Both ways end in finish, which shows the message and closes the sheet.
 */
#include "presentation/features/team/members_schedule/day_override_sheet.h"

#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/members_schedule.h"
#include "presentation/common/calendar/work_hours_time_field.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/features/team/members_schedule/day_override_values.h"
#include "presentation/features/team/members_schedule/members_schedule_week.h"

#include "state/container.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/switch.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Kept alive by the handlers that capture it, including that of a request still running. The sheet
// and its owner are guarded pointers, since either may be destroyed before that request ends. The
// body belongs to the sheet; the container is only borrowed and has to outlive the sheet.
struct SheetParts {
    QPointer<ui::BottomSheet> sheet;
    QPointer<QWidget> owner;
    QWidget *body = nullptr;
    state::Container *scope = nullptr;
    DayOverrideTarget target;
    DayOverrideValues values;
};

// Declared early because the calls form a circle: fillBody builds the time fields through
// addTimes, and a changed field calls fillBody.
void fillBody(const std::shared_ptr<SheetParts> &parts);

WorkHoursTimeField *timeField(const std::shared_ptr<SheetParts> &parts, const QString &name,
    const QString &label, std::optional<QString> WorkDaySchedule::*time, bool clearable)
{
    const AppLocalizations l10n = pageTexts(parts->sheet);
    auto *field = new WorkHoursTimeField(
        l10n, { .label = label, .value = parts->values.day.*time, .clearable = clearable });
    field->setObjectName(name);
    QObject::connect(field, &WorkHoursTimeField::changed, parts->body,
        [parts, time, clearable](const std::optional<QString> &picked) {
            // An empty pick is stored only where clearing is allowed. If a start of 09:00 is
            // emptied, 09:00 stays in the values and the rebuild below shows it again.
            if (picked || clearable)
                parts->values.day.*time = picked;
            fillBody(parts);
        });
    return field;
}

// Only the lunch times can be cleared, so a lunch can be dropped while the start and end stay
// filled.
void addTimes(const std::shared_ptr<SheetParts> &parts, QVBoxLayout *layout)
{
    const AppLocalizations l10n = pageTexts(parts->sheet);
    auto *grid = new QGridLayout;
    grid->setSpacing(ui::theme().spacing.sm);
    grid->addWidget(timeField(parts, u"dayOverrideStart"_s, texts::startTime(l10n),
                        &WorkDaySchedule::start, false),
        0, 0);
    grid->addWidget(
        timeField(parts, u"dayOverrideEnd"_s, texts::endTime(l10n), &WorkDaySchedule::end, false),
        0, 1);
    grid->addWidget(timeField(parts, u"dayOverrideLunchStart"_s, texts::lunchStart(l10n),
                        &WorkDaySchedule::lunchStart, true),
        1, 0);
    grid->addWidget(timeField(parts, u"dayOverrideLunchEnd"_s, texts::lunchEnd(l10n),
                        &WorkDaySchedule::lunchEnd, true),
        1, 1);
    layout->addLayout(grid);
}

// A request may have run before this, so each pointer is checked by itself: the message still
// appears when only the sheet is gone. It is shown on the owner because the sheet is about to
// close.
void finish(const std::shared_ptr<SheetParts> &parts, const QString &message)
{
    if (parts->owner)
        SnackBarHelper::showSuccess(parts->owner, message);
    if (parts->sheet)
        parts->sheet->close();
}

// Removing goes back to the regular week; the sheet stays open when it is refused.
void removeOverride(const std::shared_ptr<SheetParts> &parts)
{
    const auto team = parts->scope->notifier(teamManagerProvider);
    const DayOverrideTarget &target = parts->target;
    // Read while the sheet is there to supply the language; the done handler only carries the
    // finished text.
    const QString removed = texts::dayOverrideRemoved(pageTexts(parts->sheet));
    runAction(parts->sheet,
        [team, target]() -> QCoro::Task<> {
            auto deleting = team->deleteDayOverride(
                target.companyId, target.member.id, membersschedule::isoDate(target.date));
            co_await std::move(deleting);
        },
        { .done = [parts, removed] { finish(parts, removed); } });
}

void save(const std::shared_ptr<SheetParts> &parts)
{
    const AppLocalizations l10n = pageTexts(parts->sheet);
    // With the override off there is nothing to upsert. A stored override is deleted; without one
    // no request is sent, and the sheet shows the same message and closes.
    if (!parts->values.overrideOn) {
        if (parts->target.existing)
            removeOverride(parts);
        else
            finish(parts, texts::dayOverrideRemoved(l10n));
        return;
    }
    const auto team = parts->scope->notifier(teamManagerProvider);
    // The request is built here and copied into the lambda, so a control switched while the save
    // runs does not alter what is sent.
    const DayOverrideInput day
        = parts->values.request(membersschedule::isoDate(parts->target.date));
    const QString companyId = parts->target.companyId;
    const QString memberId = parts->target.member.id;
    const QString saved = texts::dayOverrideSaved(l10n);
    runAction(parts->sheet,
        [team, companyId, memberId, day]() -> QCoro::Task<> {
            auto saving = team->upsertDayOverride(companyId, memberId, day);
            co_await std::move(saving);
        },
        { .done = [parts, saved] { finish(parts, saved); } });
}

void fillBody(const std::shared_ptr<SheetParts> &parts)
{
    QWidget *body = parts->body;
    // The layout goes first, because a widget that already has one refuses another. Deleting it
    // leaves the controls alive: they are children of the body, the time fields of the nested grid
    // included, so the loop below finds them all.
    delete body->layout();
    // The switch that asked for the new body is still sending its signal: it leaves the sheet
    // now and goes once the signal has returned.
    for (QWidget *old : body->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    const AppLocalizations l10n = pageTexts(parts->sheet);
    const ui::Theme &theme = ui::theme();
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(theme.spacing.lg, 0, theme.spacing.lg, theme.spacing.lg);
    layout->setSpacing(theme.spacing.sm);
    auto *overrideOn = new ui::Switch(texts::overrideThisDay(l10n));
    overrideOn->setObjectName(u"dayOverrideOn"_s);
    // Set before the connect, so the initial state does not fire the handler and start another
    // rebuild.
    overrideOn->setChecked(parts->values.overrideOn);
    QObject::connect(overrideOn, &QAbstractButton::toggled, body, [parts](bool on) {
        parts->values.overrideOn = on;
        fillBody(parts);
    });
    layout->addWidget(overrideOn);
    if (parts->values.overrideOn) {
        auto *enabled = new ui::Switch(
            parts->values.day.enabled ? texts::workHours(l10n) : texts::scheduleDayOff(l10n));
        enabled->setObjectName(u"dayOverrideEnabled"_s);
        enabled->setChecked(parts->values.day.enabled);
        QObject::connect(enabled, &QAbstractButton::toggled, body, [parts](bool on) {
            // This also empties or fills the times, so a day off switched back to work shows 08:00
            // to 18:00, not its earlier hours.
            parts->values.setEnabled(on);
            fillBody(parts);
        });
        layout->addWidget(enabled);
        if (parts->values.day.enabled)
            addTimes(parts, layout);
    }
    // Depends on the stored override, not on the switch, so the button stays while the switch is
    // off.
    if (parts->target.existing) {
        auto *removeButton
            = new ui::Button(texts::removeDayOverride(l10n), ui::Button::Variant::Text);
        removeButton->setObjectName(u"dayOverrideRemove"_s);
        removeButton->setDestructive(true);
        QObject::connect(
            removeButton, &QAbstractButton::clicked, body, [parts] { removeOverride(parts); });
        layout->addWidget(removeButton);
    }
}

QString dayOverrideTitle(const DayOverrideTarget &target, const AppLocalizations &l10n)
{
    const QString name = target.member.user && !target.member.user->name.isEmpty()
        ? target.member.user->name
        : texts::unknown(l10n);
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() });
    // The formatter takes a date with a time; noon exists even on a day whose clock change skips
    // midnight.
    return name + u" \u2014 "_s + dates.formatShortDate(QDateTime(target.date, QTime(12, 0)));
}

} // namespace

void showDayOverrideSheet(QWidget *owner, state::Container &scope, DayOverrideTarget target)
{
    if (!owner)
        return;
    const AppLocalizations l10n = pageTexts(owner);
    const ui::Theme &theme = ui::theme();
    auto parts = std::make_shared<SheetParts>();
    parts->owner = owner;
    parts->scope = &scope;
    // Reads target, so it has to come before the move below.
    parts->values = DayOverrideValues::start(target.existing, target.regular);
    parts->target = std::move(target);
    parts->sheet = new ui::BottomSheet(owner->window());
    parts->sheet->setObjectName(u"dayOverrideSheet"_s);
    parts->sheet->setAttribute(Qt::WA_DeleteOnClose);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(theme.spacing.lg, 0, theme.spacing.lg, 0);
    auto *title = rowText(dayOverrideTitle(parts->target, l10n),
        theme.text.titleMedium.withWeight(600), theme.colors.onSurface);
    title->setObjectName(u"dayOverrideTitle"_s);
    header->addWidget(title, 1);
    auto *saveButton = new ui::Button(texts::save(l10n), ui::Button::Variant::Text);
    saveButton->setObjectName(u"dayOverrideSave"_s);
    header->addWidget(saveButton);
    parts->sheet->contentLayout()->addLayout(header);
    parts->body = new QWidget;
    parts->body->setObjectName(u"dayOverrideBody"_s);
    parts->sheet->contentLayout()->addWidget(parts->body);
    // Needs the sheet for its texts and the body to fill, so both are set by now.
    fillBody(parts);
    QObject::connect(saveButton, &QAbstractButton::clicked, parts->sheet, [parts] { save(parts); });
    parts->sheet->open();
}
