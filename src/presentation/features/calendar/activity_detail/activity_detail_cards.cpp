#include "presentation/features/calendar/activity_detail/activity_detail_cards.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_io.h"
#include "data/labels/calendar_labels.h"
#include "data/models/administration/audit_log.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/scheduled_activity.h"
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
#include "presentation/common/calendar/customer_signature_card.h"
#include "presentation/common/files/project_files_section.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/calendar/activity_detail/activity_countdown.h"

#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QLabel *textLine(const QString &text, const QString &name = {})
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLabel *secondaryLine(const QString &text)
{
    QLabel *label = textLine(text);
    keepMutedText(label);
    return label;
}

QWidget *activityCardBody(QVBoxLayout *&layout)
{
    auto *holder = new QWidget;
    layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    return holder;
}

QWidget *section(const QString &title, const QString &icon, QWidget *child, const QString &name,
    QWidget *trailing = nullptr)
{
    auto *card
        = new SectionCard({ .child = child, .title = title, .icon = icon, .trailing = trailing });
    card->setObjectName(name);
    return card;
}

// The state's colour tints the badge; its words keep the theme's text colour to stay readable.
PillLabel *activityBadge(const QString &text, QRgb colour, const QString &name)
{
    const QColor tone = QColor::fromRgba(colour);
    auto *pill = new PillLabel(
        [tone] {
            QColor tint = tone;
            tint.setAlphaF(0.18);
            return tint;
        },
        [] { return ui::theme().colors.onSurface; });
    pill->setText(text);
    pill->setObjectName(name);
    return pill;
}

// An icon, a line and what it means below, tapped when `onTap` is given.
QWidget *scheduleRow(const QString &icon, const QString &text, const QString &below,
    const std::function<void()> &onTap, const QString &name)
{
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *symbol = new ui::IconButton(icon);
    symbol->setEnabled(false);
    layout->addWidget(symbol);
    auto *words = new QVBoxLayout;
    words->addWidget(textLine(text));
    if (!below.isEmpty())
        words->addWidget(secondaryLine(below));
    layout->addLayout(words, 1);
    if (onTap) {
        auto *edit = new ui::IconButton(u"edit"_s);
        edit->setObjectName(name + u"Edit"_s);
        QObject::connect(edit, &ui::IconButton::clicked, edit, onTap);
        layout->addWidget(edit);
    }
    return row;
}

QDate cardDayOf(const DateTime &moment)
{
    return QDate::fromString(moment.toIsoDate(), Qt::ISODate);
}

QLocale pageLocale(const AppLocalizations &l10n)
{
    return QLocale(l10n.languageCode());
}

bool closed(const ScheduledActivity &activity)
{
    return activity.status == ScheduledActivityStatus::Completed
        || activity.status == ScheduledActivityStatus::Cancelled;
}

QString titleOf(const ActivityCardContext &context)
{
    const ScheduledActivity &activity = context.activity;
    if (activity.project && activity.project->client && !activity.project->client->name.isEmpty())
        return activity.project->client->name;
    if (activity.project && activity.project->title && !activity.project->title->isEmpty())
        return *activity.project->title;
    return activityTypeLabel(context.l10n, activity.type);
}

} // namespace

QWidget *activityHeaderCard(const ActivityCardContext &context)
{
    const ScheduledActivity &activity = context.activity;
    const AppLocalizations &l10n = context.l10n;
    QVBoxLayout *layout = nullptr;
    QWidget *body = activityCardBody(layout);
    if (context.overdue)
        layout->addWidget(
            activityBadge(texts::overdue(l10n), fixedcolors::kRed500, u"activityOverdue"_s), 0,
            Qt::AlignLeft);
    QLabel *title = textLine(titleOf(context), u"activityTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    layout->addWidget(title);
    if (activity.project)
        layout->addWidget(secondaryLine(activityTypeLabel(l10n, activity.type)));
    auto *badges = new QHBoxLayout;
    badges->addWidget(activityBadge(activityStatusLabel(l10n, activity.status),
        fixedcolors::kBlue500, u"activityStatusBadge"_s));
    const bool confirmed = activity.status == ScheduledActivityStatus::Confirmed;
    if (activity.canToggleConfirmation()) {
        badges->addWidget(activityBadge(confirmed ? texts::activityInitialStatusConfirmed(l10n)
                                                  : texts::activityInitialStatusUnconfirmed(l10n),
            confirmed ? fixedcolors::kForest : fixedcolors::kAmber500,
            u"activityConfirmationBadge"_s));
    }
    badges->addStretch(1);
    layout->addLayout(badges);
    if (activity.canToggleConfirmation() && context.onConfirmationSwitched) {
        auto *row = new QHBoxLayout;
        row->addWidget(textLine(texts::activityInitialStatus(l10n)), 1);
        auto *toggle = new ui::Switch;
        toggle->setObjectName(u"activityConfirmationSwitch"_s);
        toggle->setChecked(confirmed);
        QObject::connect(toggle, &ui::Switch::toggled, toggle, context.onConfirmationSwitched);
        row->addWidget(toggle);
        layout->addLayout(row);
        if (!confirmed && context.makeConfirmationRequest)
            if (QWidget *request = context.makeConfirmationRequest())
                layout->addWidget(request);
    }
    if (activity.bumpCount > 0)
        layout->addWidget(secondaryLine(texts::activityAutoBumped(l10n, int(activity.bumpCount))));
    if (activity.project) {
        auto *open = new ui::IconButton(u"chevron_right"_s);
        open->setObjectName(u"activityOpenProject"_s);
        if (context.onOpenProject)
            QObject::connect(open, &ui::IconButton::clicked, open, context.onOpenProject);
        auto *row = new QHBoxLayout;
        auto *words = new QVBoxLayout;
        words->addWidget(
            textLine(activity.project->title.value_or(QString()), u"activityProjectTitle"_s));
        words->addWidget(secondaryLine(texts::project(l10n)));
        row->addLayout(words, 1);
        row->addWidget(open);
        layout->addLayout(row);
    }
    if (context.headerContacts)
        layout->addWidget(context.headerContacts);
    return section({}, {}, body, u"activityHeaderCard"_s);
}

QWidget *activityScheduleCard(
    const ActivityCardContext &context, QWidget *timeTracking, bool embedAddress)
{
    const ScheduledActivity &activity = context.activity;
    const AppLocalizations &l10n = context.l10n;
    const bool open = !closed(activity);
    QVBoxLayout *layout = nullptr;
    QWidget *body = activityCardBody(layout);
    if (activity.scheduledDate) {
        const QDate day = cardDayOf(*activity.scheduledDate);
        layout->addWidget(
            scheduleRow(u"calendar_today"_s, pageLocale(l10n).toString(day, QLocale::LongFormat),
                day == context.now.date() ? texts::today(l10n) : QString(),
                open ? context.onPickDate : std::function<void()>(), u"activityDateRow"_s));
    }
    if (activity.scheduledTime) {
        const QString length = activity.durationMinutes
            ? texts::nMinutesShort(l10n, int(*activity.durationMinutes))
            : QString();
        layout->addWidget(
            scheduleRow(u"schedule"_s, activityTimeRange(activity).value_or(QString()), length,
                open ? context.onPickTime : std::function<void()>(), u"activityTimeRow"_s));
    }
    if (activity.scheduledDate && open) {
        const ActivityCountdown countdown = activityCountdown(l10n, activity, context.now);
        const bool late = countdown.kind == ActivityCountdown::Kind::Overdue;
        QLabel *line = textLine(countdown.text, u"activityCountdown"_s);
        keepAccentText(line, QColor::fromRgba(late ? fixedcolors::kBrick : fixedcolors::kForest));
        layout->addWidget(line);
    }
    // The wide layouts show the state in the header's switch alone.
    if (!embedAddress && activity.canToggleConfirmation()) {
        const bool confirmed = activity.status == ScheduledActivityStatus::Confirmed;
        QWidget *row = scheduleRow(confirmed ? u"check_circle"_s : u"help"_s,
            confirmed ? texts::activityInitialStatusConfirmed(l10n)
                      : texts::activityInitialStatusUnconfirmed(l10n),
            texts::activityInitialStatus(l10n), {}, u"activityConfirmationState"_s);
        keepAccentText(row->findChild<QLabel *>(),
            QColor::fromRgba(confirmed ? fixedcolors::kForest : fixedcolors::kUmber));
        layout->addWidget(row);
    }
    if (open && activity.scheduledDate && activity.scheduledTime && activity.crewTravels()
        && context.makeDepartureTile)
        layout->addWidget(context.makeDepartureTile());
    if (activity.assignedUser)
        layout->addWidget(scheduleRow(u"person"_s, activity.assignedUser->name,
            texts::responsible(l10n), {}, u"activityResponsibleRow"_s));
    if (timeTracking)
        layout->addWidget(timeTracking);
    if (embedAddress)
        if (QWidget *address = activityAddressCard(context))
            layout->addWidget(address);
    QWidget *trailing = nullptr;
    if (open && context.onReschedule) {
        auto *button = new ui::IconButton(u"edit_calendar"_s);
        button->setObjectName(u"activityReschedule"_s);
        button->setToolTip(texts::reschedule(l10n));
        QObject::connect(button, &ui::IconButton::clicked, button, context.onReschedule);
        trailing = button;
    }
    return section(
        texts::scheduleHeading(l10n), u"event"_s, body, u"activityScheduleCard"_s, trailing);
}

namespace {

QWidget *activityAddressContent(const ActivityCardContext &context)
{
    const AppLocalizations &l10n = context.l10n;
    QVBoxLayout *layout = nullptr;
    QWidget *body = activityCardBody(layout);
    layout->addWidget(textLine(context.activity.fullAddress(), u"activityFullAddress"_s));
    if (context.makeRouteBlock)
        layout->addWidget(context.makeRouteBlock());
    auto *heading = new QLabel(texts::routeMap(l10n));
    QFont semiBold = heading->font();
    semiBold.setWeight(QFont::DemiBold);
    heading->setFont(semiBold);
    layout->addWidget(heading);
    auto *chips = new QHBoxLayout;
    chips->setSpacing(ui::theme().spacing.sm);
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
    chips->addStretch(1);
    layout->addLayout(chips);
    return body;
}

} // namespace

QWidget *activityAddressCard(const ActivityCardContext &context)
{
    const QString address = context.activity.fullAddress();
    if (address.isEmpty())
        return nullptr;
    QWidget *trailing = nullptr;
    if (context.onOpenInMaps) {
        auto *open = new ui::IconButton(u"map"_s);
        open->setObjectName(u"activityOpenInMaps"_s);
        open->setToolTip(texts::openInMaps(context.l10n));
        QObject::connect(open, &ui::IconButton::clicked, open, context.onOpenInMaps);
        trailing = open;
    }
    return section(texts::address(context.l10n), u"place"_s, activityAddressContent(context),
        u"activityAddressCard"_s, trailing);
}

QWidget *activityNotesCard(const ActivityCardContext &context)
{
    const std::optional<QString> &notes = context.activity.notes;
    const bool present = notes && !notes->isEmpty();
    const AppLocalizations &l10n = context.l10n;
    QWidget *trailing = nullptr;
    if (context.onEditNotes) {
        auto *edit = new ui::IconButton(present ? u"edit"_s : u"add"_s);
        edit->setObjectName(u"activityNotesEdit"_s);
        edit->setToolTip(present ? texts::editNotes(l10n) : texts::addNotes(l10n));
        QObject::connect(edit, &ui::IconButton::clicked, edit, context.onEditNotes);
        trailing = edit;
    }
    QLabel *body
        = present ? textLine(*notes, u"activityNotesText"_s) : secondaryLine(texts::addNotes(l10n));
    return section(texts::notes(l10n), u"notes"_s, body, u"activityNotesCard"_s, trailing);
}

QWidget *activityParticipantsCard(const ActivityCardContext &context)
{
    if (context.activity.participants.isEmpty())
        return nullptr;
    QVBoxLayout *layout = nullptr;
    QWidget *body = activityCardBody(layout);
    for (const User &user : context.activity.participants) {
        layout->addWidget(textLine(user.name));
        if (!user.email.isEmpty())
            layout->addWidget(secondaryLine(user.email));
    }
    return section(
        texts::participants(context.l10n), u"group"_s, body, u"activityParticipantsCard"_s);
}

QWidget *activityReasonCard(
    const QString &title, const std::optional<QString> &reason, const QString &name)
{
    if (!reason || reason->trimmed().isEmpty())
        return nullptr;
    return section(title, u"info"_s, textLine(reason->trimmed()), name);
}

QWidget *activityPhotosCard(const ActivityCardContext &context, const ActivityPhotoGroups &groups)
{
    const AppLocalizations &l10n = context.l10n;
    QVBoxLayout *layout = nullptr;
    QWidget *body = activityCardBody(layout);
    const auto countOf = [&groups](const QString &type) {
        for (const auto &[group, photos] : groups) {
            if (group == type)
                return photos.size();
        }
        return qsizetype(0);
    };
    const QList<std::pair<QString, QString>> sections { { u"before"_s, texts::before(l10n) },
        { u"during"_s, texts::during(l10n) }, { u"after"_s, texts::after(l10n) } };
    for (const auto &[type, label] : sections) {
        const qsizetype count = countOf(type);
        if (type == u"during" && count == 0)
            continue;
        auto *row = new QHBoxLayout;
        QLabel *line = textLine(u"%1 (%2)"_s.arg(label).arg(count), u"photos_"_s + type);
        row->addWidget(line, 1);
        if (context.onAddPhoto) {
            auto *add = new ui::IconButton(u"add_a_photo"_s);
            add->setObjectName(u"photosAdd_"_s + type);
            add->setToolTip(texts::add(l10n));
            const auto onAdd = context.onAddPhoto;
            const QString kind = type;
            QObject::connect(add, &ui::IconButton::clicked, add, [onAdd, kind] { onAdd(kind); });
            row->addWidget(add);
        }
        layout->addLayout(row);
    }
    return section(texts::photos(l10n), u"photo_library"_s, body, u"activityPhotosCard"_s);
}

QWidget *activitySignatureCard(const ActivityCardContext &context)
{
    const ScheduledActivity &activity = context.activity;
    const bool unsigned_ = !activity.customerSignature || activity.customerSignature->isEmpty();
    CustomerSignatureCard::Args args;
    args.signature = activity.customerSignature;
    args.signerName = activity.customerSignatureName;
    if (activity.signedAt)
        args.signedAt = activity.signedAt->toQDateTime();
    args.onSave = context.onSaveSignature;
    args.canCollect = unsigned_ && bool(context.onSaveSignature);
    if (activity.project && activity.project->client)
        args.defaultCustomerName = activity.project->client->name;
    return section({}, {}, new CustomerSignatureCard(args), u"activitySignatureCard"_s);
}

namespace {

// A changed field's value as the history shows it: a dash for none.
QString changedValueText(const nlohmann::ordered_json &value)
{
    return value.is_null() ? u"—"_s : jsonio::textForm(value);
}

QString timeWithActor(const QString &time, const std::optional<QString> &actor)
{
    return actor && !actor->isEmpty() ? time + u" · "_s + *actor : time;
}

QString historyTime(const AppLocalizations &l10n, const DateTime &moment)
{
    return pageLocale(l10n).toString(moment.toQDateTime().toLocalTime(), u"dd MMM yyyy HH:mm"_s);
}

QWidget *historyRow(const QString &label, const QString &value, const QString &name)
{
    auto *row = new QWidget;
    row->setObjectName(name);
    auto *layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xxs);
    QLabel *title = textLine(label);
    title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    layout->addWidget(title);
    layout->addWidget(secondaryLine(value));
    return row;
}

} // namespace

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
        layout->addWidget(historyRow(texts::startedLabel(l10n),
            timeWithActor(historyTime(l10n, *activity.startedAt), activity.startedByName),
            u"historyStarted"_s));
    if (activity.completedAt)
        layout->addWidget(historyRow(texts::completed(l10n),
            timeWithActor(historyTime(l10n, *activity.completedAt), activity.completedByName),
            u"historyCompleted"_s));
    for (const AuditLog &entry : trail) {
        QStringList lines { timeWithActor(historyTime(l10n, entry.createdAt), entry.causerName) };
        for (const AuditChange &change : entry.changes())
            lines.append(u"%1: %2 → %3"_s.arg(change.fieldName, changedValueText(change.oldValue),
                changedValueText(change.newValue)));
        layout->addWidget(historyRow(entry.description.value_or(entry.event.value_or(QString())),
            lines.join(u'\n'), u"historyEntry_"_s + entry.id));
    }
    QWidget *body = rows;
    if (capped) {
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setMaximumHeight(360);
        scroll->setWidget(rows);
        body = scroll;
    }
    return section(texts::approvalHistory(l10n), u"history"_s, body, u"activityHistoryCard"_s);
}

QWidget *activityFilesCard(const ActivityCardContext &context, state::Scope &scope)
{
    auto *files
        = new ProjectFilesSection(scope, { .activityId = context.activity.id, .canEdit = true });
    return section(texts::files(context.l10n), u"folder"_s, files, u"activityFilesCard"_s);
}
