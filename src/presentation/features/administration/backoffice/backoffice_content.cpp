#include "presentation/features/administration/backoffice/backoffice_content.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_types_back_office.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/administration/backoffice/backoffice_sections.h"
#include "presentation/features/administration/backoffice/impersonation_card.h"
#include "presentation/features/administration/backoffice/live_feed_section.h"
#include "presentation/features/administration/backoffice/metrics_grid.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr qreal kPendingWash = 0.20;
constexpr qreal kToolWash = 0.10;

const Json &backofficeListOf(const Json &dashboard, const char *key)
{
    static const Json none = Json::array();
    if (!dashboard.is_object())
        return none;
    const auto found = dashboard.find(key);
    return found != dashboard.end() && found->is_array() ? *found : none;
}

QString companyText(const Json &object, const char *key)
{
    if (!object.is_object())
        return {};
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

int sectionGap()
{
    return ui::theme().spacing.lg + ui::theme().spacing.xs;
}

QLabel *backofficeHeading(const QString &name, const QString &text)
{
    auto *label = styledLabel(text, ui::theme().text.titleLarge.withWeight(600));
    label->setObjectName(name);
    return label;
}

} // namespace

BackofficeContent::BackofficeContent(state::Scope &scope, const Json &dashboard, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _dashboard(dashboard)
    , _figures(new QWidget)
    , _figuresColumn(ui::column(_figures, 0))
{
    setObjectName(u"backofficeContent"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    const int inset = theme.spacing.lg;
    auto *column = ui::column(this, sectionGap(), {}, QMargins(inset, inset, inset, inset));
    column->addWidget(new ImpersonationCard(scope));
    column->addWidget(new LiveFeedSection(scope));
    _figures->setObjectName(u"backofficeFigures"_s);
    column->addWidget(_figures);
    column->addWidget(buildTools(l10n));
    column->addSpacing(theme.spacing.xxl - sectionGap());
    column->addStretch(1);
    showFigures();
}

void BackofficeContent::setDashboard(const Json &dashboard)
{
    if (dashboard == _dashboard)
        return;
    _dashboard = dashboard;
    showFigures();
}

void BackofficeContent::showFigures()
{
    deleteLayoutItems(_figuresColumn);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    _figuresColumn->setSpacing(0);
    _figuresColumn->addWidget(
        backofficeHeading(u"backofficeOverview"_s, texts::backofficeOverview(l10n)));
    _figuresColumn->addSpacing(theme.spacing.sm);
    auto *grid = new TileGrid(metricsShape, theme.spacing.sm);
    grid->setObjectName(u"backofficeMetrics"_s);
    QList<QWidget *> cards;
    for (const MetricItem &item : metricItemsOf(_dashboard, l10n))
        cards.append(new MetricCard(item, l10n));
    grid->setTiles(cards);
    _figuresColumn->addWidget(grid);
    if (QWidget *pending = buildPending(l10n)) {
        _figuresColumn->addSpacing(sectionGap());
        _figuresColumn->addWidget(pending);
    }
    if (QWidget *recent = buildRecentUsers(l10n)) {
        _figuresColumn->addSpacing(sectionGap());
        _figuresColumn->addWidget(recent);
    }
}

QWidget *BackofficeContent::buildPending(const AppLocalizations &l10n)
{
    const Json &companies = backofficeListOf(_dashboard, "pending_companies");
    if (companies.empty())
        return nullptr;
    const ui::Theme &theme = ui::theme();
    auto *section = new QWidget;
    section->setObjectName(u"backofficePending"_s);
    auto *column = ui::column(section, theme.spacing.xs);
    column->addWidget(sectionHeader(u"backofficePendingHeader"_s, texts::pendingApprovalTitle(l10n),
        u"pending_actions"_s, qint64(companies.size())));
    column->addSpacing(theme.spacing.xs);
    for (const Json &company : companies) {
        auto *card = new ui::Card;
        card->setObjectName(u"pendingCompany"_s);
        card->contentLayout()->setContentsMargins({});
        auto *tile
            = new ui::ListTile(companyText(company, "name"), companyText(company, "user_name"));
        tile->setLeadingWidget(
            new CircleIcon(u"business"_s, argb(fixedcolors::kOrange500), kPendingWash));
        card->contentLayout()->addWidget(tile);
        column->addWidget(card);
    }
    return section;
}

QWidget *BackofficeContent::buildRecentUsers(const AppLocalizations &l10n)
{
    const Json &users = backofficeListOf(_dashboard, "recent_users");
    if (users.empty())
        return nullptr;
    const ui::Theme &theme = ui::theme();
    const QDateTime now = _scope.read(appClockProvider)->now();
    auto *section = new QWidget;
    section->setObjectName(u"backofficeRecentUsers"_s);
    auto *column = ui::column(section, theme.spacing.sm);
    column->addWidget(sectionHeader(
        u"backofficeRecentUsersHeader"_s, texts::backofficeRecentUsers(l10n), u"person_add"_s));
    auto *card = new ui::Card;
    card->contentLayout()->setContentsMargins({});
    card->contentLayout()->setSpacing(0);
    bool first = true;
    for (const Json &user : users) {
        if (!std::exchange(first, false))
            card->contentLayout()->addWidget(new ui::Divider);
        card->contentLayout()->addWidget(recentUserTile(_scope, user, l10n, now));
    }
    column->addWidget(card);
    return section;
}

QWidget *BackofficeContent::buildTools(const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *tools = new QWidget;
    tools->setObjectName(u"backofficeTools"_s);
    auto *column = ui::column(tools, 0);
    column->addWidget(backofficeHeading(u"backofficeToolsTitle"_s, texts::backofficeTools(l10n)));
    column->addSpacing(theme.spacing.sm);
    const auto tool = [this](const QString &name, const QString &icon, QRgb color,
                          const QString &title, const QString &subtitle, RouteId route) {
        auto *card = new ui::Card;
        card->contentLayout()->setContentsMargins({});
        auto *tile = new ui::ListTile(title, subtitle);
        tile->setObjectName(name);
        tile->setLeadingWidget(new CircleIcon(icon, argb(color), kToolWash));
        tile->setTrailingIcon(u"chevron_right"_s);
        connect(tile, &ui::ListTile::clicked, this, [this, route] {
            if (router::Router *router = routerOf(this))
                pushPage(*router, locationOf(route));
        });
        card->contentLayout()->addWidget(tile);
        return card;
    };
    column->addWidget(tool(u"backofficeManageUsers"_s, u"people"_s, fixedcolors::kBlue500,
        texts::backofficeManageUsers(l10n), texts::backofficeManageUsersSubtitle(l10n),
        routeids::adminUsers));
    column->addSpacing(theme.spacing.xs);
    column->addWidget(tool(u"backofficeManageCompanies"_s, u"business"_s, fixedcolors::kOrange500,
        texts::backofficeManageCompanies(l10n), texts::backofficeManageCompaniesSubtitle(l10n),
        routeids::adminCompanies));
    return tools;
}
