/*
 * Builds the card at the head of an activity's page as one column of widgets, from the overdue
 * warning and the title down to the project and the note on automation. activityHeaderCard() sets
 * the order and passes the same context to a helper for each block; a helper with nothing to show
 * adds nothing. The project's rows are first worked out as plain data by activityProjectInfo() and
 * activityAreaBreakdown(), then turned into widgets. The code keeps no state between calls, so a
 * changed activity needs a newly built card, and clicks leave through the handlers in the context.
 */
#include "presentation/features/calendar/activity_detail/activity_header_card.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/phone_formatter.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/daily_workload.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/calendar_quick_view.h"
#include "l10n/texts/calendar_records.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/message_templates_tax_rates_stage_actions.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/projects/kanban_card/kanban_card_badges.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/calendar/activity_detail/activity_card_parts.h"
#include "presentation/features/calendar/activity_detail/activity_detail_cards.h"
#include "presentation/features/calendar/activity_detail/activity_page_rules.h"

#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Missing text and text of blanks alone both come back empty, so callers can test isEmpty() and
// need not look at the optional.
QString headerTrimmed(const std::optional<QString> &text)
{
    return text ? text->trimmed() : QString();
}

QString headerJsonText(const nlohmann::ordered_json &json, const char *key)
{
    // The order of the tests matters: indexing a const JSON object with a key it lacks is
    // undefined, and get<std::string>() throws on a value of another type. A contact of an
    // unexpected shape therefore yields empty text.
    if (!json.is_object() || !json.contains(key) || !json[key].is_string())
        return {};
    return QString::fromStdString(json[key].get<std::string>()).trimmed();
}

// Joining a list puts the separator in only when both parts exist: name and phone give "name ·
// phone", a phone alone stands without a dot. With neither the result is empty, and
// activityProjectInfo() drops the contact.
QString headerSiteContactText(const OpaqueJson &contact, const std::optional<QString> &country)
{
    QStringList parts;
    if (const QString name = headerJsonText(contact.json(), "name"); !name.isEmpty())
        parts.append(name);
    if (const QString phone = headerJsonText(contact.json(), "phone"); !phone.isEmpty())
        parts.append(PhoneFormatter::format(phone, country));
    return parts.join(u" · "_s);
}

// The first name found wins: the client's, then the project's title, then the label of the
// activity's type, which is what an activity without a project gets.
QString headerTitleOf(const ActivityCardContext &context)
{
    const ScheduledActivity &activity = context.activity;
    if (activity.project && activity.project->client && !activity.project->client->name.isEmpty())
        return activity.project->client->name;
    if (activity.project && activity.project->title && !activity.project->title->isEmpty())
        return *activity.project->title;
    return context.type.label;
}

QString headerInfoLabel(const ActivityCardContext &context, ActivityProjectInfo::Kind kind)
{
    const AppLocalizations &l10n = context.l10n;
    using Kind = ActivityProjectInfo::Kind;
    switch (kind) {
    case Kind::Address:
        return texts::address(l10n);
    case Kind::SiteContact:
        return texts::activityContactOnSite(l10n);
    case Kind::Notes:
        return texts::notes(l10n);
    case Kind::Salesperson:
        return texts::salesperson(l10n);
    case Kind::Account:
        return texts::accountName(l10n);
    case Kind::PurchaseOrder:
        return texts::poNumberShort(l10n);
    case Kind::TotalArea:
        return texts::totalArea(l10n);
    case Kind::Materials:
        return texts::materials(l10n);
    }
    return {};
}

// The switch has no default, so a compiler can point out a Kind added without an icon; the empty
// return is reached only by a value outside the enum. headerInfoLabel() is built the same way and
// needs the same addition.
QString headerInfoIcon(ActivityProjectInfo::Kind kind)
{
    using Kind = ActivityProjectInfo::Kind;
    switch (kind) {
    case Kind::Address:
        return u"place"_s;
    case Kind::SiteContact:
        return u"contact_phone"_s;
    case Kind::Notes:
        return u"sticky_note_2"_s;
    case Kind::Salesperson:
        return u"badge"_s;
    case Kind::Account:
        return u"business"_s;
    case Kind::PurchaseOrder:
        return u"receipt"_s;
    case Kind::TotalArea:
        return u"square_foot"_s;
    case Kind::Materials:
        return u"layers"_s;
    }
    return {};
}

// A row that runs its action when clicked anywhere on it.
class HeaderTappableRow : public QWidget {
public:
    // Expects a callable that is set, since a click calls it unchecked and an empty std::function
    // throws; headerInfoRow() makes this row only when it has one.
    explicit HeaderTappableRow(std::function<void()> onTap)
        : _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Qt sends the release to the widget that was pressed even if the pointer has left it, so
        // the position test lets the user call off a click by dragging away.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onTap();
    }

private:
    std::function<void()> _onTap;
};

// Whether onTap is set decides the whole look of the row: without it there is a plain widget, no
// pointing hand and no icon at the end, whatever trailingIcon says. The object name comes from the
// kind, so several site contacts share one name.
QWidget *headerInfoRow(const ActivityCardContext &context, const ActivityProjectInfo &info,
    const std::function<void()> &onTap, const QString &trailingIcon)
{
    const ui::Theme &theme = ui::theme();
    QWidget *row = onTap ? new HeaderTappableRow(onTap) : new QWidget;
    row->setObjectName(u"activityInfo_"_s + QString::number(int(info.kind)));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(theme.spacing.sm);
    // The colour is given as a function that reads the theme when called, not as a colour fixed
    // now.
    line->addWidget(
        IconView::themed(headerInfoIcon(info.kind), 16, [] { return ui::theme().colors.outline; }),
        0, Qt::AlignTop);
    auto *label = new QLabel(headerInfoLabel(context, info.kind) + u": "_s);
    label->setTextFormat(Qt::PlainText);
    QFont labelFont = theme.font(theme.text.bodySmall);
    labelFont.setWeight(QFont::DemiBold);
    label->setFont(labelFont);
    keepMutedText(label);
    line->addWidget(label, 0, Qt::AlignTop);
    QLabel *value = activityTextLine(info.value, u"activityInfoValue"_s);
    value->setFont(theme.font(theme.text.bodySmall));
    // The accent marks the account as a link; the notes row can be clicked too but keeps the
    // normal text colour.
    if (info.kind == ActivityProjectInfo::Kind::Account && onTap)
        keepAccentText(value, theme.colors.primary);
    // The stretch gives the value the width that icons and label leave over.
    line->addWidget(value, 1);
    if (onTap)
        line->addWidget(
            IconView::themed(trailingIcon, 14, [] { return ui::theme().colors.outline; }), 0,
            Qt::AlignTop);
    return row;
}

QWidget *headerKindIcon(const ActivityCardContext &context)
{
    // Overdue overrides the type twice, here in the colour and below in the symbol, so a late
    // activity no longer shows its type in this icon; the type's name is still in the title row.
    const QColor colour = context.overdue ? ui::theme().colors.error : context.type.color;
    auto *box = new TintedBox([colour] { return ui::withAlpha(colour, 0.1); }, 8);
    box->setObjectName(u"activityKindIcon"_s);
    auto *layout = new QVBoxLayout(box);
    const int around = ui::theme().spacing.sm;
    layout->setContentsMargins(around, around, around, around);
    layout->addWidget(new IconView(context.overdue ? u"warning"_s : context.type.icon, 24, colour));
    return box;
}

// An overdue badge takes the place of the status badge, but the confirmation badge does not depend
// on it. An overdue, confirmed activity that can still be switched thus shows "overdue" and
// "confirmed" side by side, and its status label nowhere in this row.
void addHeaderBadges(const ActivityCardContext &context, QVBoxLayout *column)
{
    const ScheduledActivity &activity = context.activity;
    const AppLocalizations &l10n = context.l10n;
    auto *badges = new QHBoxLayout;
    badges->setSpacing(ui::theme().spacing.sm);
    if (context.overdue)
        badges->addWidget(activityBadge(
            texts::overdue(l10n), ui::theme().colors.error, u"activityStatusBadge"_s));
    else
        badges->addWidget(activityBadge(activityStatusLabel(l10n, activity.status),
            kanbanActivityStatusColor(activity.status), u"activityStatusBadge"_s));
    if (activity.canToggleConfirmation()) {
        const bool confirmed = activity.status == ScheduledActivityStatus::Confirmed;
        badges->addWidget(activityBadge(confirmed ? texts::activityInitialStatusConfirmed(l10n)
                                                  : texts::activityInitialStatusUnconfirmed(l10n),
            QColor::fromRgba(confirmed ? fixedcolors::kForest : fixedcolors::kAmber500),
            u"activityConfirmationBadge"_s));
    }
    // The trailing stretch takes the spare width, so the badges stay together at the left.
    badges->addStretch(1);
    column->addLayout(badges);
    if (!context.keptCopy.isEmpty()) {
        // Under the badges, whole on a narrow window too: how old what is shown is matters.
        QLabel *kept = activityMutedLine(context.keptCopy);
        kept->setObjectName(u"activityKeptCopy"_s);
        kept->setFont(ui::theme().font(ui::theme().text.bodySmall));
        column->addWidget(kept);
    }
}

QWidget *headerTitleRow(const ActivityCardContext &context)
{
    const ScheduledActivity &activity = context.activity;
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ui::theme().spacing.md);
    line->addWidget(headerKindIcon(context), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xs);
    if (activity.project && activity.project->code && !activity.project->code->isEmpty()) {
        auto *code = new ProjectCodeBadge(*activity.project->code, true);
        code->setObjectName(u"activityProjectCode"_s);
        column->addWidget(code, 0, Qt::AlignLeft);
    }
    QLabel *title = activityTextLine(headerTitleOf(context), u"activityTitle"_s);
    QFont bold = ui::theme().font(ui::theme().text.titleLarge);
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    column->addWidget(title);
    // Without a project the title already is the type's label, and this line would repeat it.
    if (activity.project) {
        QLabel *type = activityMutedLine(context.type.label);
        type->setObjectName(u"activityTypeLine"_s);
        type->setFont(ui::theme().font(ui::theme().text.bodySmall));
        column->addWidget(type);
    }
    addHeaderBadges(context, column);
    line->addLayout(column, 1);
    return row;
}

// Showing and switching are separate questions: showsConfirmationState() and a handler in the
// context decide whether the block appears, canToggleConfirmation() whether its controls are
// enabled. An activity past the point of switching can so still show its state.
void addConfirmation(const ActivityCardContext &context, QVBoxLayout *layout)
{
    const ScheduledActivity &activity = context.activity;
    if (!showsConfirmationState(activity) || !context.onConfirmationSwitched)
        return;
    const bool switchable = activity.canToggleConfirmation();
    const AppLocalizations &l10n = context.l10n;
    const bool confirmed = activity.status == ScheduledActivityStatus::Confirmed;
    const QColor colour
        = QColor::fromRgba(confirmed ? fixedcolors::kForest : fixedcolors::kAmber500);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(new IconView(confirmed ? u"check_circle"_s : u"help"_s, 20, colour));
    auto *words = new QVBoxLayout;
    words->setSpacing(0);
    words->addWidget(activityTextLine(texts::activityInitialStatus(l10n)));
    words->addWidget(activityMutedLine(confirmed ? texts::activityInitialStatusConfirmed(l10n)
                                                 : texts::activityInitialStatusUnconfirmed(l10n)));
    row->addLayout(words, 1);
    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"activityConfirmationSwitch"_s);
    toggle->setChecked(confirmed);
    toggle->setEnabled(switchable);
    // Connected after setChecked(), so putting the switch in its starting position is not reported
    // as a change by the user.
    QObject::connect(toggle, &ui::Switch::toggled, toggle, context.onConfirmationSwitched);
    row->addWidget(toggle);
    layout->addLayout(row);
    // The request control belongs to the unconfirmed state and is made only then, so no widget is
    // created that nobody places. The factory may return null, which leaves the block without it.
    if (!confirmed && context.makeConfirmationRequest) {
        if (QWidget *request = context.makeConfirmationRequest()) {
            // Follows the switch above: a request to confirm makes no sense once the state can no
            // longer change.
            request->setEnabled(switchable);
            layout->addWidget(request);
        }
    }
}

QFrame *headerDivider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// Needs an activity with a project, which it dereferences unchecked; addProjectBlock() returns
// before this call when there is none. A project without a title gets an empty first line above
// the word for project.
QWidget *headerProjectRow(const ActivityCardContext &context)
{
    const ScheduledActivity &activity = context.activity;
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ui::theme().spacing.md);
    auto *box = new TintedBox([] { return ui::withAlpha(ui::theme().colors.primary, 0.1); }, 8);
    auto *boxLayout = new QVBoxLayout(box);
    const int around = ui::theme().spacing.sm;
    boxLayout->setContentsMargins(around, around, around, around);
    boxLayout->addWidget(
        IconView::themed(u"folder"_s, 20, [] { return ui::theme().colors.primary; }));
    line->addWidget(box);
    auto *words = new QVBoxLayout;
    words->setSpacing(0);
    QLabel *title
        = activityTextLine(activity.project->title.value_or(QString()), u"activityProjectTitle"_s);
    QFont semiBold = title->font();
    semiBold.setWeight(QFont::DemiBold);
    title->setFont(semiBold);
    words->addWidget(title);
    words->addWidget(activityMutedLine(texts::project(context.l10n)));
    line->addLayout(words, 1);
    auto *open = new ui::IconButton(u"chevron_right"_s);
    open->setObjectName(u"activityOpenProject"_s);
    if (context.onOpenProject)
        QObject::connect(open, &ui::IconButton::clicked, open, context.onOpenProject);
    line->addWidget(open);
    return row;
}

QWidget *headerObservationsBox(const ActivityCardContext &context, const QString &observations)
{
    auto *box = new TintedBox([] { return ui::theme().colors.surfaceContainerHighest; }, 8);
    box->setObjectName(u"activityDrawingObservations"_s);
    auto *layout = new QVBoxLayout(box);
    const int around = ui::theme().spacing.md;
    layout->setContentsMargins(around, around, around, around);
    layout->setSpacing(ui::theme().spacing.xs);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(ui::theme().spacing.xs);
    heading->addWidget(
        IconView::themed(u"notes"_s, 14, [] { return ui::theme().colors.onSurfaceVariant; }));
    QLabel *title = activityMutedLine(texts::notes(context.l10n));
    title->setFont(ui::theme().font(ui::theme().text.labelSmall));
    heading->addWidget(title, 1);
    layout->addLayout(heading);
    layout->addWidget(activityTextLine(observations));
    return box;
}

// Adds the divider, the project's own row, the information rows in the order activityProjectInfo()
// gives them, and last the drawing's observations. An activity without a project gets none of
// this, not even the divider.
void addProjectBlock(const ActivityCardContext &context, QVBoxLayout *layout)
{
    const ScheduledActivity &activity = context.activity;
    if (!activity.project)
        return;
    layout->addWidget(headerDivider());
    layout->addWidget(headerProjectRow(context));
    for (const ActivityProjectInfo &info : activityProjectInfo(context)) {
        std::function<void()> onTap;
        QString trailing;
        // Notes and account are the two kinds that can be clicked. If the context has no handler
        // for one, onTap stays empty and headerInfoRow() makes it a plain row without the icon
        // chosen here.
        if (info.kind == ActivityProjectInfo::Kind::Notes) {
            onTap = context.onEditProjectNote;
            trailing = u"edit"_s;
        } else if (info.kind == ActivityProjectInfo::Kind::Account) {
            onTap = context.onOpenAccount;
            trailing = u"chevron_right"_s;
        }
        layout->addWidget(headerInfoRow(context, info, onTap, trailing));
        // The lines per area go directly below the total they explain, so they are added inside
        // the loop, right after that row; the left margin sets them in under it.
        if (info.kind != ActivityProjectInfo::Kind::TotalArea)
            continue;
        for (const QString &area : activityAreaBreakdown(context)) {
            auto *line = new QHBoxLayout;
            line->setContentsMargins(ui::theme().spacing.xl, 0, 0, 0);
            line->setSpacing(ui::theme().spacing.xs);
            line->addWidget(IconView::themed(u"subdirectory_arrow_right"_s, 14,
                [] { return ui::theme().colors.onSurfaceVariant; }));
            QLabel *text = activityMutedLine(area);
            text->setObjectName(u"activityAreaLine"_s);
            text->setFont(ui::theme().font(ui::theme().text.bodySmall));
            line->addWidget(text, 1);
            layout->addLayout(line);
        }
    }
    // The drawing may be missing, hence the test before its observations are read; blank
    // observations leave the box out as well.
    const auto &drawing = activity.project->latestCountertopDrawing;
    if (const QString observations = drawing ? headerTrimmed(drawing->observations()) : QString();
        !observations.isEmpty())
        layout->addWidget(headerObservationsBox(context, observations));
}

// With an autoActionConfig the line is built from what is known: creator and time joined by a dot,
// one of them alone, or empty text if both are missing. Without one the sentence speaks of
// automatic creation, with the time if createdAt is set.
QString automationSubtitle(const ActivityCardContext &context)
{
    const ScheduledActivity &activity = context.activity;
    const AppLocalizations &l10n = context.l10n;
    if (activity.autoActionConfig) {
        QStringList parts;
        if (activity.creator && !activity.creator->name.isEmpty())
            parts.append(texts::activityWorkflowTriggeredBy(l10n, activity.creator->name));
        if (activity.createdAt)
            parts.append(activityMomentText(context, *activity.createdAt));
        return parts.join(u" · "_s);
    }
    if (activity.createdAt)
        return texts::activityCreatedAutomaticallyAt(
            l10n, activityMomentText(context, *activity.createdAt));
    return texts::activityCreatedAutomatically(l10n);
}

void addAutomationTile(const ActivityCardContext &context, QVBoxLayout *layout)
{
    const ScheduledActivity &activity = context.activity;
    // The tile is for activities that no person is recorded as having made: one with an
    // autoActionConfig gets it even if createdBy is set, one without gets it only if createdBy is
    // missing. A config changes the title below from the system's to the workflow's.
    if (!activity.autoActionConfig && activity.createdBy)
        return;
    layout->addWidget(headerDivider());
    auto *tile = new QWidget;
    tile->setObjectName(u"activityAutomationTile"_s);
    auto *line = new QHBoxLayout(tile);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(ui::theme().spacing.md);
    auto *circle = new TintedBox([] { return ui::theme().colors.primaryContainer; }, 16);
    auto *circleLayout = new QVBoxLayout(circle);
    const int around = ui::theme().spacing.sm;
    circleLayout->setContentsMargins(around, around, around, around);
    circleLayout->addWidget(IconView::themed(
        u"settings_suggest"_s, 16, [] { return ui::theme().colors.onPrimaryContainer; }));
    line->addWidget(circle, 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    words->setSpacing(0);
    words->addWidget(
        activityTextLine(activity.autoActionConfig ? texts::activityCreatedByWorkflow(context.l10n)
                                                   : texts::themeSystem(context.l10n),
            u"activityAutomationTitle"_s));
    QLabel *below = activityMutedLine(automationSubtitle(context));
    below->setObjectName(u"activityAutomationSubtitle"_s);
    words->addWidget(below);
    line->addLayout(words, 1);
    layout->addWidget(tile);
}

} // namespace

// The total and the lines per area both pass through here, so they share unit and format. The
// input is in square feet whichever unit context.metric selects.
QString activityAreaText(const ActivityCardContext &context, double squareFeet)
{
    return areaText(
        squareFeet, context.metric, context.l10n, { .squareFeet = 2, .squareMetres = 2 });
}

// The order of the appends is the order on the card. Rows with nothing to say are left out, except
// the notes, and an activity without a project yields an empty list.
QList<ActivityProjectInfo> activityProjectInfo(const ActivityCardContext &context)
{
    using Kind = ActivityProjectInfo::Kind;
    const ScheduledActivity &activity = context.activity;
    QList<ActivityProjectInfo> rows;
    if (!activity.project)
        return rows;
    const Project &project = *activity.project;
    if (const QString address = activity.fullAddress(); !address.isEmpty())
        rows.append({ Kind::Address, address });
    // One row for each contact that has a name or a phone, so this kind can occur several times in
    // the list.
    for (const OpaqueJson &contact : project.activitySiteContacts()) {
        if (const QString text = headerSiteContactText(contact, context.country); !text.isEmpty())
            rows.append({ Kind::SiteContact, text });
    }
    const QString description = headerTrimmed(project.description);
    // This row stays even without a description, with an invitation to add notes as its value,
    // because clicking it is how notes are edited from this card.
    rows.append(
        { Kind::Notes, description.isEmpty() ? texts::addNotes(context.l10n) : description });
    if (project.salesperson && !project.salesperson->name.isEmpty())
        rows.append({ Kind::Salesperson, project.salesperson->name });
    if (project.client && !headerTrimmed(project.client->accountName).isEmpty())
        rows.append({ Kind::Account, headerTrimmed(project.client->accountName) });
    if (const QString order = headerTrimmed(project.purchaseOrder); !order.isEmpty())
        rows.append({ Kind::PurchaseOrder, order });
    const auto &drawing = project.latestCountertopDrawing;
    // The test looks at the drawing's total, while the figure shown comes from activitySqft().
    // With a total of zero or none there is no row, and so addProjectBlock() does not ask for the
    // lines per area either.
    if (drawing && drawing->totalAreaSqft().value_or(0) > 0)
        rows.append({ Kind::TotalArea, activityAreaText(context, activitySqft(activity)) });
    if (const QString material = drawing ? headerTrimmed(drawing->materialName()) : QString();
        !material.isEmpty())
        rows.append({ Kind::Materials, material });
    return rows;
}

// An empty list means that the total stands alone. That is so without a drawing, with a phaseSqft
// above zero, and with fewer than two areas in the drawing; a phaseSqft of zero counts like a
// missing one.
QStringList activityAreaBreakdown(const ActivityCardContext &context)
{
    const ScheduledActivity &activity = context.activity;
    if (!activity.project || !activity.project->latestCountertopDrawing)
        return {};
    if (activity.phaseSqft.value_or(0) > 0)
        return {};
    const QList<DrawingAreaSummary> &areas = activity.project->latestCountertopDrawing->areas();
    if (areas.size() < 2)
        return {};
    QStringList lines;
    for (const DrawingAreaSummary &area : areas) {
        // An empty areaIds selects the whole drawing. Otherwise an area needs an id that is in the
        // list, and one without an id is skipped. The test for two areas above counts before this
        // choice: three areas with ids 1, 2 and 3 and areaIds holding just 2 give a single line.
        if (!activity.areaIds.isEmpty() && !(area.id && activity.areaIds.contains(*area.id)))
            continue;
        lines.append(area.name + u": "_s + activityAreaText(context, area.totalAreaSqft));
    }
    return lines;
}

QWidget *activityHeaderCard(const ActivityCardContext &context)
{
    QVBoxLayout *layout = nullptr;
    // Fills in layout through its reference parameter as well as returning the body, so it has to
    // run before anything is added.
    QWidget *body = activityCardBody(layout);
    layout->setSpacing(ui::theme().spacing.md);
    // The banner, the icon in the title row and the status badge all go by the same
    // context.overdue, so they cannot disagree within one card.
    if (context.overdue) {
        auto *banner = new InfoBanner({ .message = texts::overdue(context.l10n),
            .iconName = u"warning"_s,
            .type = InfoBannerType::error });
        banner->setObjectName(u"activityOverdue"_s);
        layout->addWidget(banner);
    }
    layout->addWidget(headerTitleRow(context));
    addConfirmation(context, layout);
    // This widget comes ready made in the context, and adding it moves it into this card. As a
    // widget has one parent, a context can supply it to one card only.
    if (context.headerContacts)
        layout->addWidget(context.headerContacts);
    // Shown from the first bump on; the count goes into the message.
    if (context.activity.bumpCount > 0) {
        auto *banner = new InfoBanner(
            { .message = texts::activityAutoBumped(context.l10n, int(context.activity.bumpCount)),
                .iconName = u"update"_s,
                .type = InfoBannerType::info });
        banner->setObjectName(u"activityAutoBumped"_s);
        layout->addWidget(banner);
    }
    addProjectBlock(context, layout);
    addAutomationTile(context, layout);
    return activitySection({}, {}, body, u"activityHeaderCard"_s);
}
