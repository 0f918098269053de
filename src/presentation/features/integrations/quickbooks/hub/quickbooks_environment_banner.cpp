/*
 * Shows one tinted line saying whether QuickBooks payments run in sandbox or production, built
 * from the list of payment gateways. The subscription calls render(), which throws the old line
 * away and builds a new one from the provider's present state. A left click anywhere on the banner
 * pushes the gateways' settings page.
 */
#include "presentation/features/integrations/quickbooks/hub/quickbooks_environment_banner.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/payment_gateways.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/payments/gateways/payment_gateway_notifier.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kSandboxAmber = 0xFFFFC107;
constexpr QRgb kProductionGreen = 0xFF3B6E4D;

// The first entry for QuickBooks decides. An empty environment, or no such entry at all, counts as
// production: a list holding only another gateway set to sandbox still gives "production".
QString quickBooksGatewayEnvironment(const QList<PaymentGatewayConfig> &gateways)
{
    for (const PaymentGatewayConfig &gateway : gateways) {
        if (gateway.gateway == u"quickbooks")
            return gateway.environment.isEmpty() ? u"production"_s : gateway.environment;
    }
    return u"production"_s;
}

} // namespace

QuickBooksEnvironmentBanner::QuickBooksEnvironmentBanner(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"quickbooksEnvironmentBanner"_s);
    setCursor(Qt::PointingHandCursor);
    // Must exist before the watch is set up, because render() clears and fills this layout.
    new QVBoxLayout(this);
    layout()->setContentsMargins({});
    _gateways
        = state::watch(scope, paymentGatewaysProvider, this, [this](const auto &) { render(); });
}

void QuickBooksEnvironmentBanner::render()
{
    // Cleared before the state is looked at, so that no outdated line is left behind when the
    // method returns early.
    deleteLayoutItems(layout());
    const auto gateways = _scope.read(paymentGatewaysProvider);
    // Loading or an error hides the banner even if the state also holds a value. Past this point
    // value() can be read.
    if (gateways.isLoading() || gateways.hasError() || !gateways.hasValue()) {
        hide();
        return;
    }
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // Only the exact word "sandbox" gives the amber line; every other value is shown as
    // production.
    const bool sandbox = quickBooksGatewayEnvironment(gateways.value()) == u"sandbox";
    const QColor tint = QColor::fromRgba(sandbox ? kSandboxAmber : kProductionGreen);

    auto *content = new QWidget;
    auto *icon = new QLabel;
    keepAccentIcon(icon, sandbox ? u"science"_s : u"verified"_s, 20, tint);
    auto *text = styledLabel(texts::environment(l10n) + u": "_s
            + (sandbox ? texts::sandboxTest(l10n) : texts::productionLive(l10n)),
        theme.text.labelLarge);
    text->setObjectName(u"quickbooksEnvironmentText"_s);
    text->setWordWrap(true);
    auto *link = styledLabel(texts::paymentGateways(l10n), theme.text.labelMedium);
    link->setObjectName(u"quickbooksEnvironmentLink"_s);
    // The underline is for looks only: the label has no link of its own, and the click is handled
    // by mouseReleaseEvent().
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    auto *chevron = new QLabel;
    keepAccentIcon(chevron, u"chevron_right"_s, 16, tint);
    auto *line = ui::row(content, theme.spacing.sm, { icon, text, link, chevron });
    line->setStretchFactor(text, 1);
    layout()->addWidget(new GlassAlert(content, tint));
    // Undoes the hide() of an earlier pass that found the gateways loading or failed.
    show();
}

void QuickBooksEnvironmentBanner::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A release outside the banner does not count, so the user can call off a click by dragging
    // away before letting go.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::paymentGatewaySettings));
}
