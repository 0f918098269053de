/*
 * Lists projects near their deadline and, for those allowed to see them, quotes that need
 * attention. Changes to the signed-in company, the project board or the daily summary all lead to
 * render, which checks the rights first and then has body build the whole content from the
 * providers' current state. The summary is subscribed to late, on the first render that finds the
 * right to see quotes. The choice of projects and the badges come from the deadline rules, and
 * each entry becomes a DeadlineTile.
 */
#include "presentation/features/dashboard/deadlines/dashboard_deadline_projects.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_dependencies.h"
#include "data/models/projects/deadline_reminder.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/features/dashboard/deadlines/deadline_rules.h"
#include "presentation/features/dashboard/deadlines/deadline_tile.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/parts/dashboard_section.h"
#include "presentation/features/dashboard/parts/dashboard_section_bodies.h"
#include "presentation/features/dashboard/providers/daily_summary_provider.h"

#include "state/widgets.h"
#include "ui/theme.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The cap holds for each of the two quote lists separately, so up to 3 expiring quotes and 3
// follow-ups can show, 6 in all.
constexpr int kDeadlineQuotesShown = 3;

// Without a signed-in company the answer is no. The dependencies are built on the first call and
// shared by the later ones.
bool permits(const std::optional<AuthCompany> &company, const QString &permission)
{
    static const PermissionDependencies dependencies;
    return company && company->hasPermission(permission, dependencies);
}

QWidget *quotesHeader(const AppLocalizations &l10n)
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    row->addWidget(new QLabel(texts::quotes(l10n)));
    return header;
}

} // namespace

DashboardDeadlineProjects::DashboardDeadlineProjects(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _section(new DashboardSection(scope, DashboardCardId::upcomingDeadlines,
          { .icon = u"schedule"_s,
              .iconColor = argb(fixedcolors::kRed500),
              .onViewAll = [this] { openFromDashboard(this, locationOf(routeids::projects)); } },
          this))
{
    setObjectName(u"dashboardDeadlineProjects"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_section);
    // The callback discards the value it is given, as render reads all it needs from the scope.
    // One generic lambda therefore serves providers of different types.
    const auto rerender = [this](const auto &) { render(); };
    _watched.push_back(state::watch(_scope, signedInCompanyProvider, this, rerender));
    _watched.push_back(state::watch(_scope, projectsByKanbanStageProvider, this, rerender));
    render();
}

void DashboardDeadlineProjects::render()
{
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    // Without the right to see projects the card takes no room at all.
    const bool seesProjects = permits(company, u"projects.view"_s);
    // Visibility is set on every render, so the card comes back when a later company has the
    // right.
    setVisible(seesProjects);
    if (!seesProjects)
        return;
    const bool seesQuotes = permits(company, u"crm.view_quotes"_s);
    // The summary is asked for only by those who may see quotes; watching it renders the card
    // at once.
    if (seesQuotes && !_summaryWatched) {
        // The flag is set before the watch because the watch calls render before _summary is
        // assigned. Were it set afterwards, that inner render would get here again and subscribe
        // without end.
        _summaryWatched = true;
        _summary
            = state::watch(_scope, dailySummaryProvider, this, [this](const auto &) { render(); });
        // The render called from inside the watch has already filled the card, so going on would
        // only build the body twice.
        return;
    }
    _section->setTitle(texts::upcomingDeadlines(pageTexts(this)));
    _section->setBody(body(seesQuotes));
}

// Settles the state first, in the order loading, failure, empty, and builds the tiles only when
// none of these applies. Without the right to quotes the summary is nullopt and takes no part in
// any of the checks.
QWidget *DashboardDeadlineProjects::body(bool seesQuotes)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto board = _scope.read(projectsByKanbanStageProvider);
    const auto summary
        = seesQuotes ? std::optional(_scope.read(dailySummaryProvider)) : std::nullopt;
    // Each source shows once it has come; one read again after a failure shows nothing old.
    const auto pending = [](const auto &value) {
        return value.isLoading() && (!value.hasValue() || value.hasError());
    };
    const auto retrying = [](const auto &value) { return value.isLoading() && value.hasError(); };
    // A first load covers the card only while every source is pending: if the board has come and
    // the summary hasn't, the projects already show. A retry after an error is stricter, and
    // either source alone brings the loading body back.
    if ((pending(board) && (!summary || pending(*summary))) || retrying(board)
        || (summary && retrying(*summary)))
        return dashboardLoadingBody();
    const bool boardFailed = board.hasError() && !board.isLoading();
    const bool summaryFailed = summary && summary->hasError() && !summary->isLoading();
    // One failed source is enough to replace the whole card, even if the other has values.
    if (boardFailed || summaryFailed) {
        // The flags are copied, so the retry reloads just the sources that had failed when this
        // body was built.
        const auto retry = [this, boardFailed, summaryFailed] {
            if (summaryFailed)
                _scope.invalidate(dailySummaryProvider);
            if (boardFailed)
                runForOwner(
                    this, [scope = &_scope] { return invalidateProjectsKanbanCache(*scope); });
        };
        return dashboardFailureBody(
            u"upcomingDeadlines"_s, retry, boardFailed ? board.error() : summary->error());
    }
    const QList<Project> projects = upcomingDeadlineProjects(board.valueOr({}), userNow(_scope));
    // A summary that is not permitted or has not come is replaced by an empty one, which lets the
    // code below treat both cases as having no quotes.
    const DailySummary quotes = summary && summary->hasValue() ? summary->value() : DailySummary {};
    const QList<SummaryQuote> expiring = quotes.expiringQuotes.mid(0, kDeadlineQuotesShown);
    const QList<SummaryQuote> followUps = quotes.quotesNeedingFollowup.mid(0, kDeadlineQuotesShown);
    if (projects.isEmpty() && expiring.isEmpty() && followUps.isEmpty())
        return dashboardEmptyBody(u"event_available"_s, texts::noUpcomingDeadlines(l10n));

    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    const QDateTime now = userNow(_scope);
    for (const Project &project : projects) {
        // The deadline is read without a check because upcomingDeadlineProjects keeps only
        // projects that have one.
        const DeadlineBadge badge = projectDeadlineBadge(
            daysToDeadline(project.deadline->toQDateTime(), now), pageTexts(this));
        QStringList lines { project.title.value_or(u"—"_s) };
        if (project.client)
            lines.append(project.client->name);
        // A missing code and an empty one both give a null widget, for which the tile adds no
        // line.
        QWidget *code = project.code && !project.code->isEmpty()
            ? new ProjectCodeBadge(*project.code)
            : nullptr;
        const QString location = locationOf(routeids::projectDetail, { { u"id", project.id } });
        layout->addWidget(new DeadlineTile(
            badge, code, lines, [this, location] { openFromDashboard(this, location); }));
    }
    if (!expiring.isEmpty() || !followUps.isEmpty()) {
        // The line separates two groups, so it is left out when the quotes stand alone.
        if (!projects.isEmpty()) {
            auto *divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            layout->addWidget(divider);
        }
        layout->addWidget(quotesHeader(l10n));
        for (const SummaryQuote &quote : expiring)
            layout->addWidget(quoteTile(quote, false));
        for (const SummaryQuote &quote : followUps)
            layout->addWidget(quoteTile(quote, true));
    }
    return column;
}

// The flag decides which count the badge shows: days without a response for a follow-up, days
// until expiry otherwise. A quote numbered 42 is headed "#42", one without a number "#—".
QWidget *DashboardDeadlineProjects::quoteTile(const SummaryQuote &quote, bool followUp)
{
    const DeadlineBadge badge = quoteDeadlineBadge(quote, followUp, pageTexts(this));
    const QStringList lines { u'#' + quote.number.value_or(u"—"_s), quote.client };
    const QString location = locationOf(routeids::quoteDetail, { { u"id", quote.id } });
    return new DeadlineTile(
        badge, nullptr, lines, [this, location] { openFromDashboard(this, location); });
}

// Badges, headings and the title hold finished text, so a change of locale rebuilds them through
// render.
void DashboardDeadlineProjects::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
