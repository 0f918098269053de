/*
 * Lists the scheduled activities of a client, or of an account when no client id is given, split
 * into upcoming and past. The constructor builds the fixed card and watches the activity types and
 * the list; a change in either calls `render`, which replaces the whole body. `body` picks between
 * error, loader, empty state and rows, and `addPast` limits the history until the user expands it.
 * The rows are built from plain values and never updated in place, so whatever they show is as
 * fresh as the last render.
 */
#include "presentation/common/schedule/client_activities_section.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/date_format_context.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/schedule/activity_row_parts.h"
#include "presentation/common/schedule/schedule_blocks.h"
#include "presentation/common/schedule/schedule_date_line.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/cards/subsection_header.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Past rows shown before the user asks for the rest; the "more" button's count and its presence
// depend on the same number.
constexpr int kClientPastShownAtFirst = 10;

QString countedLabel(const QString &label, qsizetype count)
{
    // For the label "Past" and 12 activities this gives "Past (12)".
    return label + u" ("_s + QString::number(count) + u")"_s;
}

/// One activity of the client: type, project, day, state; a click opens its page.
class ClientActivityRow : public QWidget {
public:
    ClientActivityRow(state::Scope &scope, const ScheduledActivity &activity)
        : _id(activity.id)
    {
        setObjectName(u"clientActivityRow_"_s + activity.id);
        setCursor(Qt::PointingHandCursor);
        const AppLocalizations l10n = pageTexts(this);
        const ui::Theme &theme = ui::theme();
        // Worked out once, so the badge, the date's colour and weight, and the status pill all
        // agree.
        const bool overdue = activity.isOverdue(*scope.read(appClockProvider));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, ui::theme().spacing.xs + ui::theme().spacing.xxs, 0,
            ui::theme().spacing.xs + ui::theme().spacing.xxs);
        row->setSpacing(ui::theme().spacing.sm + ui::theme().spacing.xxs);
        const ActivityTypeLookup types = scope.read(activityTypeLookupProvider);
        row->addWidget(activityTypeBadge(types, activity, overdue), 0, Qt::AlignTop);
        auto *column = new QVBoxLayout;
        column->setSpacing(ui::theme().spacing.xxs);
        auto *first = new QHBoxLayout;
        first->setSpacing(ui::theme().spacing.sm);
        auto *type = new QLabel(activityTypeName(types, l10n, activity));
        type->setObjectName(u"clientActivityType"_s);
        type->setFont(theme.font(theme.text.bodyMedium.withWeight(500)));
        first->addWidget(type);
        if (activity.project) {
            auto *project = new QLabel(activity.project->name());
            project->setObjectName(u"clientActivityProject"_s);
            project->setFont(theme.font(theme.text.bodySmall));
            // Ignored drops the text's width from the layout's demands, so a long project name is
            // cut off rather than widening the row. The stretch factor then gives it whatever
            // space the type leaves.
            project->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            keepMutedText(project);
            first->addWidget(project, 1);
        } else {
            // Takes the place of the project label, so the type stays at the leading edge.
            first->addStretch();
        }
        column->addLayout(first);
        // An activity without a date gets no date line at all, not an empty one.
        if (activity.scheduledDate) {
            const auto settings = scope.read(userSettingsProvider);
            // The format comes from the user's settings together with the language and country of
            // the texts in use. It is read while the row is built, so a changed setting shows with
            // the next render.
            const DateFormatContext context = DateFormatContext::fromSettings(
                settings.valueOrNull(), LocaleCode { l10n.languageCode(), l10n.countryCode() });
            auto *date = new QLabel(
                scheduleDateLine(activity, context, scope.read(appClockProvider)->now()));
            date->setObjectName(u"clientActivityDate"_s);
            date->setFont(theme.font(theme.text.bodySmall.withWeight(overdue ? 600 : 400)));
            if (overdue)
                keepTextColor(date, [] { return ui::theme().colors.error; });
            else
                keepMutedText(date);
            column->addWidget(date);
        }
        row->addLayout(column, 1);
        row->addWidget(activityStatusPill(l10n, activity, overdue), 0, Qt::AlignTop);
        auto *chevron = new QLabel;
        chevron->setPixmap(
            ui::icon(u"chevron_right"_s, theme.colors.onSurfaceVariant, 20).pixmap(20, 20));
        row->addWidget(chevron);
    }

    // Mutes the type name alone: the constructor has already muted the project, and the date too
    // unless it is overdue, while badge and pill keep their colours. The label is found by its
    // object name, so renaming it in the constructor would quietly end the effect.
    void showAsPast()
    {
        setProperty("shownAsPast", true);
        if (auto *type = findChild<QLabel *>(u"clientActivityType"_s))
            keepMutedText(type);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Qt sends the release to the widget that was pressed, even when the pointer has left it.
        // The rectangle test lets the user drag off the row to cancel the click.
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
            return;
        // Without a router around the row, a click does nothing.
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::calendarActivity, { { u"id", _id } }));
    }

private:
    QString _id;
};

bool earlierFirst(const ScheduledActivity &a, const ScheduledActivity &b)
{
    // When a date is missing, the dated activity comes first, and two undated ones count as equal.
    // Returning true for both orders of such a pair would break the strict weak ordering that
    // std::stable_sort requires.
    if (!a.scheduledDate || !b.scheduledDate)
        return a.scheduledDate.has_value() && !b.scheduledDate.has_value();
    return a.scheduledDate->isBefore(*b.scheduledDate);
}

// The reverse of `earlierFirst` for dated activities only: undated ones still go last, which is
// why swapping that function's arguments would not do. Yesterday, none, last week becomes
// yesterday, last week, none.
bool laterFirst(const ScheduledActivity &a, const ScheduledActivity &b)
{
    if (!a.scheduledDate || !b.scheduledDate)
        return a.scheduledDate.has_value() && !b.scheduledDate.has_value();
    return b.scheduledDate->isBefore(*a.scheduledDate);
}

} // namespace

ClientActivitiesSection::ClientActivitiesSection(state::Scope &scope,
    std::optional<QString> clientId, std::optional<QString> accountId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _accountId(std::move(accountId))
{
    setObjectName(u"clientActivitiesSection"_s);
    const AppLocalizations l10n = pageTexts(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new QWidget;
    _column = new QVBoxLayout(content);
    _column->setContentsMargins(0, 0, 0, 0);
    auto *add = new ui::IconButton(u"add_circle_outline"_s);
    add->setObjectName(u"clientActivitiesAdd"_s);
    add->setToolTip(texts::newActivity(l10n));
    connect(add, &ui::IconButton::clicked, this,
        [this] { runForOwner(this, [this] { return createActivity(); }); });
    auto *card = new SectionCard({ .child = content,
        .title = texts::scheduledActivities(l10n),
        .icon = u"event_note"_s,
        .trailing = add });
    layout->addWidget(card);
    const auto again = [this](const auto &) { render(); };
    // Each row takes its type's colour, icon and name from the company's types.
    _types = state::watch(scope, activityTypeLookupProvider, this, again);
    // A client id takes precedence, and the account id is then not used. `body` repeats this
    // choice and must match it, or it would read a list whose changes are not watched here.
    if (_clientId)
        _activities
            = state::watch(scope, clientScheduledActivitiesProvider(*_clientId), this, again);
    else
        _activities = state::watch(
            scope, accountScheduledActivitiesProvider(_accountId.value_or(QString())), this, again);
}

void ClientActivitiesSection::render()
{
    if (_body) {
        // Taking the old body out of the layout leaves it a child of the card's content, and
        // deleteLater removes it only once the event loop gets there. Hiding it keeps it from
        // showing beneath the new body until then.
        _column->removeWidget(_body);
        _body->hide();
        _body->deleteLater();
    }
    _body = body();
    _column->addWidget(_body);
}

QWidget *ClientActivitiesSection::body()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto list = _clientId
        ? _scope.read(clientScheduledActivitiesProvider(*_clientId))
        : _scope.read(accountScheduledActivitiesProvider(_accountId.value_or(QString())));
    // A value outranks an error: a state that holds both goes on to show its list. The error view
    // is for the case where there is nothing to show.
    if (!list.hasValue() && list.hasError()) {
        auto *error = new QWidget;
        error->setObjectName(u"clientActivitiesError"_s);
        auto *column = new QVBoxLayout(error);
        auto *mark = new QLabel;
        mark->setPixmap(ui::icon(u"error_outline"_s, ui::theme().colors.error, 32).pixmap(32, 32));
        column->addWidget(mark, 0, Qt::AlignHCenter);
        auto *text = new QLabel(texts::errorLoadingData(l10n));
        text->setAlignment(Qt::AlignCenter);
        column->addWidget(text);
        return error;
    }
    // Neither a value nor an error means the first load is still running.
    if (!list.hasValue())
        return new AppLoader(40);
    if (list.value().isEmpty()) {
        auto *empty = new EmptyState(
            { .icon = u"event_busy"_s, .message = texts::noActivitiesYet(l10n), .iconSize = 40 });
        empty->setObjectName(u"clientActivitiesEmpty"_s);
        return empty;
    }
    // Read once before the loop, so every activity is measured against the same day, even around
    // midnight.
    const QDate today = _scope.read(appClockProvider)->now().date();
    QList<ScheduledActivity> upcoming;
    QList<ScheduledActivity> past;
    for (const ScheduledActivity &activity : list.value()) {
        // The comparison is by calendar day and strict, so an activity from earlier today has not
        // passed yet. One without a date never counts as passed.
        const bool dayPassed
            = activity.scheduledDate && activity.scheduledDate->toQDateTime().date() < today;
        // Upcoming needs both conditions. An open activity for today or without a date is
        // upcoming; an open one from yesterday is past, and so is one that is no longer open, even
        // if its date is tomorrow.
        if (isOpenActivity(activity) && !dayPassed)
            upcoming.append(activity);
        else
            past.append(activity);
    }
    // Stable sorting keeps activities with equal dates, and the undated ones, in the order in
    // which the list delivered them.
    std::stable_sort(upcoming.begin(), upcoming.end(), earlierFirst);
    std::stable_sort(past.begin(), past.end(), laterFirst);
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xs);
    if (!upcoming.isEmpty()) {
        column->addWidget(
            new SubsectionHeader({ .title = countedLabel(texts::upcoming(l10n), upcoming.size()),
                .icon = u"schedule"_s,
                .color = QColor::fromRgba(fixedcolors::kBlue500) }));
        for (const ScheduledActivity &activity : upcoming)
            column->addWidget(new ClientActivityRow(_scope, activity));
    }
    // The list is not empty here, so at least one of the two groups has rows; an empty group gets
    // no header either.
    if (!past.isEmpty())
        addPast(column, past);
    return holder;
}

// Adds the history below the upcoming rows. The header counts all past activities, including those
// that are not shown yet.
void ClientActivitiesSection::addPast(QVBoxLayout *column, const QList<ScheduledActivity> &past)
{
    const AppLocalizations l10n = pageTexts(this);
    column->addWidget(new SubsectionHeader({ .title = countedLabel(texts::past(l10n), past.size()),
        .icon = u"history"_s,
        .color = ui::theme().colors.onSurfaceVariant }));
    const AppClock &clock = *_scope.read(appClockProvider);
    // With 25 past activities, 10 rows appear and the button below offers 15 more; once expanded,
    // all 25 appear and it offers to show less.
    const qsizetype shown
        = _showAllPast ? past.size() : qMin<qsizetype>(past.size(), kClientPastShownAtFirst);
    for (qsizetype i = 0; i < shown; ++i) {
        auto *row = new ClientActivityRow(_scope, past.at(i));
        // History sets back, an overdue one stands out; the texts stay readable either way.
        if (!past.at(i).isOverdue(clock))
            row->showAsPast();
        column->addWidget(row);
    }
    // With exactly 10 or fewer everything is visible already, so there is nothing to expand or
    // collapse.
    if (past.size() <= kClientPastShownAtFirst)
        return;
    auto *more = new ui::Button(_showAllPast
            ? texts::showLess(l10n)
            : texts::andMoreItems(l10n, int(past.size() - kClientPastShownAtFirst)),
        ui::Button::Variant::Text);
    more->setObjectName(u"clientActivitiesMore"_s);
    connect(more, &ui::Button::clicked, this, [this] {
        // The flag belongs to the section, not to the body, so an expanded history stays expanded
        // when a change of the list rebuilds the rows.
        _showAllPast = !_showAllPast;
        // The button sits inside the body that `render` replaces, so the rebuild waits until its
        // click has been handled. With `this` as the timer's context, the call is dropped if the
        // section is destroyed first.
        QTimer::singleShot(0, this, [this] { render(); });
    });
    column->addWidget(more, 0, Qt::AlignHCenter);
}

QCoro::Task<> ClientActivitiesSection::createActivity()
{
    CreateActivityDialogArgs args;
    args.clientId = _clientId;
    // The new activity's change notice reloads the list.
    auto creating = showCreateActivityDialog(this, _scope, args);
    co_await std::move(creating);
}
