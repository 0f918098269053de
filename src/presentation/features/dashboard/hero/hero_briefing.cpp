/*
 * Fills a row of chips from four providers: the summary, the sidebar counters, the signed-in
 * company and the AI connections. The constructor creates the chips once, fixes their order in a
 * flow layout and wires the three count chips to their pages. After that render() alone decides
 * what is visible and what it says, run by the watches, by a theme change or by a change of
 * locale. The assistant chips also get their tap action there, since their link depends on the
 * connections.
 */
#include "presentation/features/dashboard/hero/hero_briefing.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/ai/ai_assistant_action.h"
#include "presentation/common/ai/ai_connections_provider.h"
#include "presentation/common/ai/ai_directory.h"
#include "presentation/common/ai/launch_ai_url.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/features/dashboard/hero/brief_chip.h"
#include "presentation/features/dashboard/hero/connect_chip.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/providers/dashboard_summary_provider.h"
#include "presentation/features/dashboard/providers/sidebar_counters_provider.h"

#include "state/widgets.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QEvent>

using namespace Qt::StringLiterals;

namespace {

// Keeps "not known" apart from a count of zero: counters not yet read, or read without this key,
// give nullopt, while a key stored with 0 gives 0.
std::optional<int> counted(const state::AsyncValue<SidebarCounts> &counts, const QString &key)
{
    const auto &known = counts.valueOrNull();
    if (!known || !known->contains(key))
        return std::nullopt;
    return known->value(key);
}

} // namespace

// The order of the addWidget() calls is the order on screen; chips hidden by render() keep their
// place in it.
HeroBriefing::HeroBriefing(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _tasks(new BriefChip(u"check_circle"_s, ui::theme().colors.primary, this))
    , _today(new BriefChip(u"calendar_today"_s, argb(fixedcolors::kBlue500), this))
    , _overdue(new BriefChip(u"warning"_s, argb(fixedcolors::kOrange600), this))
    , _claude(new ConnectChip(u"assets/icons/social/claude.svg"_s, this))
    , _chatgpt(new ConnectChip(u"assets/icons/social/chatgpt.svg"_s, this))
{
    setObjectName(u"heroBriefing"_s);
    _tasks->setObjectName(u"heroTasksChip"_s);
    _today->setObjectName(u"heroTodayChip"_s);
    _overdue->setObjectName(u"heroOverdueChip"_s);
    _claude->setObjectName(u"hero-ai-claude"_s);
    _chatgpt->setObjectName(u"hero-ai-chatgpt"_s);
    _tasks->setOnTap([this] { openFromDashboard(this, locationOf(routeids::tasks)); });
    _today->setOnTap([this] { openFromDashboard(this, locationOf(routeids::calendar)); });
    _overdue->setOnTap(
        [this] { openFromDashboard(this, locationOf(routeids::invoices) + u"?status=overdue"_s); });
    auto *flow = new ui::FlowLayout(this, ui::theme().spacing.sm);
    flow->setContentsMargins({});
    flow->addWidget(_tasks);
    flow->addWidget(_today);
    flow->addWidget(_overdue);
    flow->addWidget(_claude);
    flow->addWidget(_chatgpt);

    // A generic lambda, because the four providers pass values of different types; render() reads
    // them anew, so the argument goes unused.
    const auto rerender = [this](const auto &) { render(); };
    _watched.push_back(state::watch(_scope, dashboardSummaryProvider, this, rerender));
    _watched.push_back(state::watch(_scope, sidebarCountersProvider, this, rerender));
    _watched.push_back(state::watch(_scope, signedInCompanyProvider, this, rerender));
    _watched.push_back(state::watch(_scope, aiConnectionsProvider, this, rerender));
    // The assistants' marks are tinted in the theme's ink, also after the theme changes.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { render(); });
}

// As long as no signed-in company is read, each chip counts as permitted; from then on
// signedInMay() decides. The watch on the company brings the chips up to date when that changes.
bool HeroBriefing::shows(const QString &permission) const
{
    return !_scope.read(signedInCompanyProvider) || signedInMay(_scope, permission);
}

void HeroBriefing::render()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto summary = _scope.read(dashboardSummaryProvider);
    const auto counters = _scope.read(sidebarCountersProvider);
    _tasks->setVisible(shows(u"dashboard.my_tasks"_s));
    // A value left over beside an error is not shown as current: the chip then gets nullopt, just
    // as it does before the first value arrives.
    _tasks->setContent(summary.hasValue() && !summary.hasError()
            ? std::optional(int(summary.value().todayTasksCount))
            : std::nullopt,
        texts::permGroupTasks(l10n), false);
    _today->setVisible(shows(u"calendar.view"_s));
    _today->setContent(counted(counters, u"calendar"_s), texts::today(l10n), false);
    // Unlike the two chips before it, this one also needs something to report: with the right to
    // view invoices and 0 overdue it is hidden, with 1 it appears.
    const int overdue = sidebarCount(counters, u"invoices"_s);
    _overdue->setVisible(shows(u"invoices.view"_s) && overdue > 0);
    _overdue->setContent(overdue, texts::overdue(l10n), true);

    // Claude depends only on whether an action comes back for it. ChatGPT must first pass the
    // check on the company's country, which is given nullopt when no company is signed in; if it
    // is not offered, an empty action hides its chip.
    const auto connections = _scope.read(aiConnectionsProvider);
    showAssistant(_claude, aiAssistantAction(connections, l10n, u"Claude"_s),
        argb(fixedcolors::kDeepOrange500));
    const auto company = _scope.read(signedInCompanyProvider);
    const bool chatgptOffered
        = AiDirectory::chatgptAvailable(company ? company->country : std::nullopt);
    showAssistant(_chatgpt,
        chatgptOffered ? aiAssistantAction(connections, l10n, u"ChatGPT"_s) : std::nullopt,
        ui::theme().colors.onSurface);
}

// An empty action hides the chip and leaves its former label and tap in place, which the next
// action given overwrites.
void HeroBriefing::showAssistant(
    ConnectChip *chip, const std::optional<AiAssistantAction> &action, const QColor &tint)
{
    chip->setVisible(action.has_value());
    if (!action)
        return;
    chip->setContent(action->label, tint);
    // The link is copied into the callback because the action belongs to the caller and is gone by
    // the time of a tap. The opener, in contrast, is looked up at the tap itself.
    chip->setOnTap([this, link = action->link] { _scope.read(aiLinkOpenerProvider)(link); });
}

void HeroBriefing::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
