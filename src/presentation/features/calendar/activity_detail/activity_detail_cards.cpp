/*
 * Builds the sections of an activity's page, one function per card. Each card reads the activity,
 * its texts and its callbacks from a shared ActivityCardContext, or from arguments beside it,
 * fills a body and wraps it under a title and icon. Several return null when the activity has
 * nothing for them, so the caller must test before adding. An empty callback generally means that
 * its control is not created, which is how the page decides what the user may do. The widgets are
 * made without a parent of their own and pass to whatever layout takes them in.
 */
#include "presentation/features/calendar/activity_detail/activity_detail_cards.h"

#include "core/services/timezone_service.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_io.h"
#include "data/labels/calendar_labels.h"
#include "data/models/administration/audit_log.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/team/team_member.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/calendar_records.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/audit/audit_log_tile.h"
#include "presentation/common/calendar/customer_signature_card.h"
#include "presentation/common/schedule/activity_area_chips.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/calendar/activity_detail/activity_card_parts.h"
#include "presentation/features/calendar/activity_detail/activity_countdown.h"
#include "presentation/features/calendar/activity_detail/activity_files_card.h"
#include "presentation/features/calendar/activity_detail/activity_page_rules.h"
#include "presentation/features/calendar/activity_detail/activity_photos_card.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/divider.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QTimeZone>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// An icon, a line and what it means below, tapped when `onTap` is given.
QWidget *scheduleRow(const QString &icon, const QString &text, const QString &below,
    const std::function<void()> &onTap, const QString &name)
{
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *symbol = new ui::IconButton(icon);
    // The leading icon button serves as a picture only; disabled, it takes no clicks, and editing
    // goes through the separate button at the end of the row.
    symbol->setEnabled(false);
    layout->addWidget(symbol);
    auto *words = new QVBoxLayout;
    words->addWidget(activityTextLine(text));
    if (!below.isEmpty())
        words->addWidget(activityMutedLine(below));
    layout->addLayout(words, 1);
    // An empty function leaves the row read-only. Otherwise the edit button is named after the
    // row, so activityDateRow gets activityDateRowEdit.
    if (onTap) {
        auto *edit = new ui::IconButton(u"edit"_s);
        edit->setObjectName(name + u"Edit"_s);
        QObject::connect(edit, &ui::IconButton::clicked, edit, onTap);
        layout->addWidget(edit);
    }
    return row;
}

// Passes through the ISO text, so only the calendar day is carried over; text that is not a date
// would give an invalid QDate.
QDate cardDayOf(const DateTime &moment)
{
    return QDate::fromString(moment.toIsoDate(), Qt::ISODate);
}

// Built from the language code alone, so the page's country code has no say in how the long date
// is laid out.
QLocale pageLocale(const AppLocalizations &l10n)
{
    return QLocale(l10n.languageCode());
}

// A closed activity loses the edit buttons of its date and time and the reschedule button.
bool closed(const ScheduledActivity &activity)
{
    return activity.status == ScheduledActivityStatus::Completed
        || activity.status == ScheduledActivityStatus::Cancelled;
}

// Declared ahead because the schedule card's address section uses it before its definition; the
// later unnamed namespace is the same one within this source file.
QWidget *activityAddressContent(const ActivityCardContext &context);

// The button that opens the address in the outside map service; none without the action.
QWidget *openInMapsButton(const ActivityCardContext &context)
{
    if (!context.onOpenInMaps)
        return nullptr;
    auto *open = new ui::IconButton(u"map"_s);
    open->setObjectName(u"activityOpenInMaps"_s);
    open->setToolTip(texts::openInMaps(context.l10n));
    QObject::connect(open, &ui::IconButton::clicked, open, context.onOpenInMaps);
    return open;
}

// The address closing the schedule card in the wide layouts: below a line, under its own
// heading, no card of its own.
QWidget *scheduleAddressSection(const ActivityCardContext &context)
{
    // Without an address there is no section at all, which also meets what activityAddressContent
    // expects of its callers.
    if (context.activity.fullAddress().isEmpty())
        return nullptr;
    QVBoxLayout *layout = nullptr;
    // The body comes back as the result and its layout through the argument, so `layout` is usable
    // only after this call. The other cards here follow the same pattern.
    QWidget *section = activityCardBody(layout);
    section->setObjectName(u"activityScheduleAddress"_s);
    layout->addWidget(new ui::Divider);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(ui::theme().spacing.sm);
    // The colour is given as a function, so it is looked up in the theme when the icon asks for
    // it.
    heading->addWidget(IconView::themed(u"place"_s, 20, [] { return ui::theme().colors.primary; }));
    auto *title = new QLabel(texts::address(context.l10n));
    title->setObjectName(u"activityScheduleAddressTitle"_s);
    QFont semiBold = title->font();
    semiBold.setWeight(QFont::DemiBold);
    title->setFont(semiBold);
    heading->addWidget(title, 1);
    if (QWidget *open = openInMapsButton(context))
        heading->addWidget(open);
    layout->addLayout(heading);
    layout->addWidget(activityAddressContent(context));
    return section;
}

} // namespace

// Lays out, in this order, the date, time, countdown, confirmation state, departure, responsible
// person, time tracking and address, leaving out what does not apply. `timeTracking` may be null;
// otherwise the card's layout takes it over. `embedAddress` has two effects: it adds the address
// at the foot and drops the confirmation row.
QWidget *activityScheduleCard(
    const ActivityCardContext &context, QWidget *timeTracking, bool embedAddress)
{
    const ScheduledActivity &activity = context.activity;
    const AppLocalizations &l10n = context.l10n;
    const bool open = !closed(activity);
    // When it starts and when to leave are of a job not under way yet.
    const bool toStart = open && !activity.startedAt && !activity.travelStartedAt
        && !activity.checkedInAt && activity.status != ScheduledActivityStatus::InProgress;
    QVBoxLayout *layout = nullptr;
    QWidget *body = activityCardBody(layout);
    if (activity.scheduledDate) {
        const QDate day = cardDayOf(*activity.scheduledDate);
        // "Today" is judged by the date of `context.now`, so the clock and zone the page supplies
        // decide it, not the system's.
        layout->addWidget(
            scheduleRow(u"calendar_today"_s, pageLocale(l10n).toString(day, QLocale::LongFormat),
                day == context.now.date() ? texts::today(l10n) : QString(),
                open ? context.onPickDate : std::function<void()>(), u"activityDateRow"_s));
    }
    // The duration is only the caption of the time row, so an activity with a duration but no time
    // shows neither.
    if (activity.scheduledTime) {
        const QString length = activity.durationMinutes
            ? texts::minutes(l10n, int(*activity.durationMinutes))
            : QString();
        layout->addWidget(
            scheduleRow(u"schedule"_s, activityTimeRange(activity).value_or(QString()), length,
                open ? context.onPickTime : std::function<void()>(), u"activityTimeRow"_s));
    }
    // The date test is required, not just a matter of display: activityCountdown reads the date
    // without checking it.
    if (activity.scheduledDate && toStart) {
        const ActivityCountdown countdown = activityCountdown(l10n, activity, context.now);
        const bool late = countdown.kind == ActivityCountdown::Kind::Overdue;
        QLabel *line = activityTextLine(countdown.text, u"activityCountdown"_s);
        // Starting now and starting later share one colour; only an overdue start takes the other.
        keepAccentText(line, QColor::fromRgba(late ? fixedcolors::kBrick : fixedcolors::kForest));
        layout->addWidget(line);
    }
    // The wide layouts show the state in the header's switch alone.
    if (!embedAddress && showsConfirmationState(activity)) {
        const bool confirmed = activity.status == ScheduledActivityStatus::Confirmed;
        QWidget *row = scheduleRow(confirmed ? u"check_circle"_s : u"help"_s,
            confirmed ? texts::activityInitialStatusConfirmed(l10n)
                      : texts::activityInitialStatusUnconfirmed(l10n),
            texts::activityInitialStatus(l10n), {}, u"activityConfirmationState"_s);
        // Takes the first label found in the row, which is the state text added ahead of its muted
        // caption. A label placed before it in scheduleRow would receive the colour instead.
        keepAccentText(row->findChild<QLabel *>(),
            QColor::fromRgba(confirmed ? fixedcolors::kForest : fixedcolors::kUmber));
        layout->addWidget(row);
    }
    // ActivityDepartureTile keeps its height even while hidden, so one made for an activity
    // without a date or a time would leave a blank strip. Those cases are ruled out here, along
    // with jobs the crew does not travel to.
    if (toStart && activity.scheduledDate && activity.scheduledTime && activity.crewTravels()
        && context.makeDepartureTile)
        layout->addWidget(context.makeDepartureTile(body));
    if (activity.assignedUser)
        layout->addWidget(scheduleRow(u"person"_s, activity.assignedUser->name,
            texts::responsible(l10n), {}, u"activityResponsibleRow"_s));
    // The divider belongs to the time tracking and is added only with it, so no stray line is left
    // when there is none.
    if (timeTracking) {
        layout->addWidget(new ui::Divider);
        layout->addWidget(timeTracking);
    }
    if (embedAddress)
        if (QWidget *address = scheduleAddressSection(context))
            layout->addWidget(address);
    // Stays null for a closed activity or when no reschedule action is given, and the section then
    // gets no button in its heading.
    QWidget *trailing = nullptr;
    if (open && context.onReschedule) {
        auto *button = new ui::IconButton(u"edit_calendar"_s);
        button->setObjectName(u"activityReschedule"_s);
        button->setToolTip(texts::reschedule(l10n));
        QObject::connect(button, &ui::IconButton::clicked, button, context.onReschedule);
        trailing = button;
    }
    return activitySection(
        texts::scheduleHeading(l10n), u"event"_s, body, u"activityScheduleCard"_s, trailing);
}

namespace {

// The address content shared by the separate card and the foot of the schedule card. It does not
// test for an empty address; both callers do so first.
QWidget *activityAddressContent(const ActivityCardContext &context)
{
    const AppLocalizations &l10n = context.l10n;
    QVBoxLayout *layout = nullptr;
    QWidget *body = activityCardBody(layout);
    layout->addWidget(activityTextLine(context.activity.fullAddress(), u"activityFullAddress"_s));
    // The route block is made by a function from the context, called only when this content is
    // built, so a page can do without it by leaving the function empty.
    if (context.makeRouteBlock)
        layout->addWidget(context.makeRouteBlock());
    auto *heading = new QLabel(texts::routeMap(l10n));
    QFont semiBold = heading->font();
    semiBold.setWeight(QFont::DemiBold);
    heading->setFont(semiBold);
    layout->addWidget(heading);
    // The links wrap onto a second line in a narrow column.
    auto *chipsHolder = new QWidget;
    auto *chips = new ui::FlowLayout(chipsHolder, ui::theme().spacing.sm);
    // Captures the chips layout by value and skips a link without an action. Each connection keeps
    // its own copy of the action, so the chips do not rely on the context staying alive for it.
    const auto addChip = [chips](const QString &label, const QString &icon, const QString &name,
                             const std::function<void()> &action) {
        if (!action)
            return;
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Action);
        chip->setIconName(icon);
        chip->setObjectName(name);
        QObject::connect(chip, &ui::Chip::clicked, chip, action);
        chips->addWidget(chip);
    };
    addChip(texts::openInGoogleMaps(l10n), u"directions"_s, u"activityOpenDirections"_s,
        context.onOpenDirections);
    addChip(texts::openInWaze(l10n), u"navigation"_s, u"activityOpenNavigation"_s,
        context.onOpenNavigation);
    layout->addWidget(chipsHolder);
    return body;
}

} // namespace

// The form with a card of its own, where the map button sits in the section's heading; without a
// map action that button is null and the heading stays plain.
QWidget *activityAddressCard(const ActivityCardContext &context)
{
    const QString address = context.activity.fullAddress();
    if (address.isEmpty())
        return nullptr;
    return activitySection(texts::address(context.l10n), u"place"_s,
        activityAddressContent(context), u"activityAddressCard"_s, openInMapsButton(context));
}

QWidget *activityParticipantsCard(const ActivityCardContext &context)
{
    if (context.activity.participants.isEmpty())
        return nullptr;
    QVBoxLayout *layout = nullptr;
    QWidget *body = activityCardBody(layout);
    for (const User &user : context.activity.participants) {
        auto *row = new QWidget;
        // The user's id makes the name distinct for each row, even where two participants are
        // called the same.
        row->setObjectName(u"activityParticipant_"_s + user.id);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(ui::theme().spacing.md);
        // Held to the top so that the picture stays level with the name when the words beside it
        // take more height.
        line->addWidget(
            new UserAvatar(
                { .avatarUrl = user.avatar.value_or(QString()), .name = user.name, .radius = 18 }),
            0, Qt::AlignTop);
        auto *words = new QVBoxLayout;
        words->setSpacing(0);
        words->addWidget(activityTextLine(user.name));
        // The line is left out when the address is empty, so that no blank line opens under the
        // name.
        if (!user.email.isEmpty())
            words->addWidget(activityMutedLine(user.email));
        line->addLayout(words, 1);
        layout->addWidget(row);
    }
    return activitySection(
        texts::participants(context.l10n), u"group"_s, body, u"activityParticipantsCard"_s);
}

// Stands in for a card whose data has not arrived. A null `failure` means it is still loading;
// otherwise the error is shown and `onRetry` is handed over with it. The inner area carries
// `name`, the section around it `name` with "Holder" added.
QWidget *activityUnreadCard(const QString &title, const QString &icon, const QString &name,
    const std::exception_ptr &failure, std::function<void()> onRetry)
{
    auto *area = new HolderArea(name);
    area->setCompact(true);
    if (failure)
        area->showError(failure, std::move(onRetry));
    else
        area->showLoading();
    return activitySection(title, icon, area, name + u"Holder"_s);
}

// One card for both reasons: `kind` picks the text, the moment, the title, the icon and the tint
// together, so that they cannot be mixed. The reason is required, the date optional.
QWidget *activityReasonCard(const ActivityCardContext &context, ActivityReason kind)
{
    const ScheduledActivity &activity = context.activity;
    const bool cancellation = kind == ActivityReason::Cancellation;
    // Both choices are members of the activity, so this reference binds to the chosen one without
    // a copy and is valid while the context is.
    const std::optional<QString> &reason
        = cancellation ? activity.cancellationReason : activity.changeReason;
    if (!reason || reason->isEmpty())
        return nullptr;
    const std::optional<DateTime> &when
        = cancellation ? activity.cancelledAt : activity.lastChangedAt;
    QVBoxLayout *layout = nullptr;
    QWidget *body = activityCardBody(layout);
    layout->addWidget(activityTextLine(*reason, u"activityReasonText"_s));
    if (when) {
        QLabel *date = activityMutedLine(activityMomentText(context, *when));
        date->setObjectName(u"activityReasonDate"_s);
        date->setFont(ui::theme().font(ui::theme().text.bodySmall));
        layout->addWidget(date);
    }
    // One colour marks the kind; it is used below at 5 percent opacity, which leaves the card's
    // text readable over it.
    const QColor tint
        = QColor::fromRgba(cancellation ? fixedcolors::kBrick : fixedcolors::kBlue500);
    auto *card = new SectionCard({ .child = body,
        .title = cancellation ? texts::cancellationReason(context.l10n)
                              : texts::changeReason(context.l10n),
        .icon = cancellation ? u"cancel"_s : u"edit_note"_s,
        .backgroundColor = ui::withAlpha(tint, 0.05) });
    card->setObjectName(cancellation ? u"activityCancellationReason"_s : u"activityChangeReason"_s);
    return card;
}

QWidget *activityAreasCard(const ActivityCardContext &context, state::Scope &scope, QWidget *page)
{
    const ScheduledActivity &activity = context.activity;
    // Area ids are handed to the chips together with their project, so without a project id there
    // is nothing to show even if ids are present.
    if (activity.areaIds.isEmpty() || !activity.projectId)
        return nullptr;
    return activitySection(texts::areas(context.l10n), u"crop_free"_s,
        new ActivityAreaChips(scope, activity.projectId, activity.areaIds, false, page),
        u"activityAreasCard"_s);
}

// Unlike most cards here this one is returned even with no photos, which leaves a place to add the
// first. Only a cancelled activity makes it read-only; a completed one can still be edited.
QWidget *activityPhotosCard(const ActivityCardContext &context, const ActivityPhotoGroups &groups)
{
    auto *photos = new ActivityPhotosCard({ .groups = groups,
        .editable = context.activity.status != ScheduledActivityStatus::Cancelled,
        .onAdd = context.onAddPhoto,
        .onDelete = context.onDeletePhoto });
    return activitySection(
        texts::photos(context.l10n), u"photo_library"_s, photos, u"activityPhotosCard"_s);
}

// An installation never takes a signature here, whatever its status. Other types do once work is
// in progress, and still do after completion.
bool activityTakesSignature(const ScheduledActivity &activity)
{
    return activity.type != ScheduledActivityType::Install
        && (activity.status == ScheduledActivityStatus::InProgress
            || activity.status == ScheduledActivityStatus::Completed);
}

QWidget *activitySignatureCard(const ActivityCardContext &context)
{
    const ScheduledActivity &activity = context.activity;
    if (!activityTakesSignature(activity))
        return nullptr;
    // An empty string counts as unsigned, the same as no value. The trailing underscore is there
    // because `unsigned` is a keyword.
    const bool unsigned_ = !activity.customerSignature || activity.customerSignature->isEmpty();
    CustomerSignatureCard::Args args;
    args.signature = activity.customerSignature;
    args.signerName = activity.customerSignatureName;
    if (activity.signedAt)
        args.signedAt = activity.signedAt->toQDateTime();
    args.zone = context.zone;
    args.onSave = context.onSaveSignature;
    args.clock = context.clock;
    // Collecting needs both a missing signature and a way to save one, so an existing signature is
    // shown and not asked for again.
    args.canCollect = unsigned_ && bool(context.onSaveSignature);
    // Offers the client's name as the default signer; without a project or a client the argument
    // keeps its initial value.
    if (activity.project && activity.project->client)
        args.defaultCustomerName = activity.project->client->name;
    return activitySection({}, {}, new CustomerSignatureCard(args), u"activitySignatureCard"_s);
}

namespace {

// A known actor follows the time after a middle dot; a missing or empty name leaves the time
// alone, with no separator hanging at the end.
QString timeWithActor(const QString &time, const std::optional<QString> &actor)
{
    return actor && !actor->isEmpty() ? time + u" · "_s + *actor : time;
}

// A round badge of the row's icon in its colour, then the label over the muted value.
QWidget *timelineItem(const QString &icon, QRgb colour, const QString &label, const QString &value,
    const QString &name)
{
    const ui::Theme &theme = ui::theme();
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(theme.spacing.md);
    const QColor tone = QColor::fromRgba(colour);
    // The tint is computed in a function that may run after this one has returned, so `tone` is
    // captured by value.
    auto *badge = new TintedBox([tone] { return ui::withAlpha(tone, 0.1); }, 18);
    auto *badgeLayout = new QVBoxLayout(badge);
    badgeLayout->setContentsMargins(
        theme.spacing.sm, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm);
    badgeLayout->addWidget(new IconView(icon, 20, tone));
    line->addWidget(badge, 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    words->setSpacing(theme.spacing.xxs);
    QLabel *title = activityTextLine(label);
    title->setFont(theme.font(theme.text.titleSmall));
    words->addWidget(title);
    QLabel *below = activityMutedLine(value);
    // The same object name is used in each row, so a lookup has to start from the row, whose own
    // name differs.
    below->setObjectName(u"historyValue"_s);
    below->setFont(theme.font(theme.text.bodySmall));
    words->addWidget(below);
    line->addLayout(words, 1);
    return row;
}

} // namespace

// Maps user ids to names for the history entries. The team list goes in first and wins: if id 7
// has one name there and another in the activity, the team's is kept.
AuditPeople activityPeople(const ScheduledActivity &activity, const QList<TeamMember> &team)
{
    AuditPeople people;
    for (const TeamMember &member : team) {
        // A member without user data or a name is skipped, not stored as blank, which leaves the
        // id free for the activity's own name below.
        if (member.user && !member.user->name.isEmpty())
            people.insert(member.userId, member.user->name);
    }
    // Someone who left the team still has the name the activity was saved with.
    QList<User> own = activity.participants;
    // Appended to a copy, so the activity's participants are untouched. If the responsible person
    // is also a participant, the test for a known id below lets only the first entry in.
    if (activity.assignedUser)
        own.append(*activity.assignedUser);
    for (const User &user : own) {
        if (!user.name.isEmpty() && !people.contains(user.id))
            people.insert(user.id, user.name);
    }
    return people;
}

// Shows the start and the completion first, then the trail in the order it was given, without
// sorting. With none of the three there is no card. `capped` puts the rows in a scroll area of
// limited height.
QWidget *activityHistoryCard(
    const ActivityCardContext &context, const QList<AuditLog> &trail, bool capped)
{
    const ScheduledActivity &activity = context.activity;
    const AppLocalizations &l10n = context.l10n;
    if (!activity.startedAt && !activity.completedAt && trail.isEmpty())
        return nullptr;
    QVBoxLayout *layout = nullptr;
    QWidget *rows = activityCardBody(layout);
    if (activity.startedAt)
        layout->addWidget(timelineItem(u"play_arrow"_s, fixedcolors::kBlue500,
            texts::startedLabel(l10n),
            timeWithActor(activityMomentText(context, *activity.startedAt), activity.startedByName),
            u"historyStarted"_s));
    if (activity.completedAt)
        layout->addWidget(
            timelineItem(u"check_circle"_s, fixedcolors::kForest, texts::completed(l10n),
                timeWithActor(
                    activityMomentText(context, *activity.completedAt), activity.completedByName),
                u"historyCompleted"_s));
    // Without a zone in the context the entries use the system's, so the lookup is not asked for
    // an empty name.
    const QTimeZone zone = context.zone.isEmpty() ? QTimeZone::systemTimeZone()
                                                  : TimezoneService::getLocation(context.zone);
    // The tiles receive the address of the context's people, not a copy made here, so that map
    // must stay in place as long as a tile reads it.
    for (const AuditLog &entry : trail)
        layout->addWidget(new AuditLogTile(entry, l10n, zone, &context.people));
    QWidget *body = rows;
    if (capped) {
        // Its entries wrap, so their height follows the width the bar leaves them.
        auto *scroll = new QScrollArea;
        scroll->setObjectName(u"activityHistoryScroll"_s);
        scroll->setFrameShape(QFrame::NoFrame);
        // Lets the scroll area set the width of the rows, so long entries wrap inside the card and
        // do not run off sideways.
        scroll->setWidgetResizable(true);
        // A bar that came and went would change the width available and wrap the rows anew; a
        // permanent one keeps it steady.
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // An upper limit and not a fixed height, so a short history is not forced to fill it.
        scroll->setMaximumHeight(360);
        // Leaves a gap on the right between the text and the scroll bar; the uncapped form keeps
        // the margins it was made with.
        rows->layout()->setContentsMargins(0, 0, ui::theme().spacing.md, 0);
        // The scroll area takes ownership of the rows. They are already filled and laid out by
        // now, which it needs in order to size them.
        scroll->setWidget(rows);
        body = scroll;
    }
    return activitySection(
        texts::approvalHistory(l10n), u"history"_s, body, u"activityHistoryCard"_s);
}

// Passes on only the two ids and makes no test of its own, so the result is never null, even for
// an activity without files or a project.
QWidget *activityFilesCard(const ActivityCardContext &context, state::Scope &scope)
{
    return new ActivityFilesCard(scope, context.activity.id, context.activity.projectId);
}
