/*
 * Shows a project's estimates as clickable rows and rebuilds the whole list on each notice. The
 * constructor watches two providers, the estimates and the right to see money, and both lead to
 * render(), which reads the current values again instead of using what the notice carries. Each
 * row takes its own estimate id into openEstimate(), so a click needs no lookup in the list.
 */
#include "presentation/features/projects/project_page/project_estimates_list.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "data/models/projects/project_estimate.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/quotes/quote_totals.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/projects/estimate_page/estimate_values.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProjectEstimatesList::ProjectEstimatesList(state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _rows(new QVBoxLayout(this))
{
    setObjectName(u"projectEstimates"_s);
    _rows->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    _rows->setSpacing(ui::theme().spacing.xxs);
    // The notice's value is ignored, so one callback serves both providers whatever their value
    // types.
    const auto again = [this](const auto &) { render(); };
    _estimates = state::watch(scope, projectEstimatesProvider(_projectId), this, again);
    _visibility = state::watch(scope, financialVisibilityProvider, this, again);
    render();
}

void ProjectEstimatesList::render()
{
    // Old rows go first, even when nothing replaces them: without this a second notice would
    // append the heading and rows again.
    deleteLayoutItems(_rows);
    const auto estimates = _scope.read(projectEstimatesProvider(_projectId));
    // The list adds to the billing tree: while it loads, fails or is empty it takes no room.
    const bool any = estimates.hasValue() && !estimates.value().isEmpty();
    setVisible(any);
    if (!any)
        return;
    auto *heading = new QLabel(texts::estimates(pageTexts(this)));
    heading->setFont(ui::theme().font(ui::theme().text.labelLarge));
    keepMutedText(heading);
    _rows->addWidget(heading);
    for (const ProjectEstimate &estimate : estimates.value())
        _rows->addWidget(estimateRow(estimate));
}

QWidget *ProjectEstimatesList::estimateRow(const ProjectEstimate &estimate)
{
    const AppLocalizations l10n = pageTexts(this);
    // The id is copied into the callback, since `estimate` refers into render()'s local value,
    // which is gone by the time of a click.
    auto *row = new ClickableRow([this, id = estimate.id] { openEstimate(id); });
    row->setObjectName(u"projectEstimate_"_s + estimate.id);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, ui::theme().spacing.xs, 0, ui::theme().spacing.xs);
    auto *title = new QLabel(estimateTitle(estimate));
    // QLabel guesses the format by default and would render a title that holds markup; plain text
    // shows it as typed.
    title->setTextFormat(Qt::PlainText);
    line->addWidget(title);
    const EstimateStatusLook look = estimateStatusLook(estimate.status, l10n);
    line->addWidget(new StatusBadge({ .label = look.label, .variant = look.variant }));
    line->addStretch(1);
    // Visibility is fixed when the row is built, which is why a change of that right has to
    // rebuild the list.
    const QuoteMoneyFormat money { .currency = estimate.currency,
        .localeTag = estimateLocaleTag(l10n),
        .visible = _scope.read(financialVisibilityProvider) };
    auto *total = new QLabel(money(estimate.total));
    total->setObjectName(u"projectEstimateTotal"_s);
    line->addWidget(total);
    return row;
}

void ProjectEstimatesList::openEstimate(const QString &estimateId)
{
    router::Router *router = routerOf(this);
    // Without a router the click does nothing.
    if (!router)
        return;
    pushPage(*router, locationOf(routeids::projectEstimateDetail, { { u"id", estimateId } }));
}
