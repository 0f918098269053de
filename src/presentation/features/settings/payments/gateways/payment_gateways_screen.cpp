/*
 * Lists the payment gateways behind a permission guard and opens the configuration sheet of the
 * one clicked. The constructor lays out the title and the guarded body, then watches the gateways
 * provider if the user may edit the company. Each notification runs render(), which reads the
 * provider's current state and hands it to the body together with a retry and buildList() as the
 * way to draw a loaded list.
 */
#include "presentation/features/settings/payments/gateways/payment_gateways_screen.h"

#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/payments/gateways/payment_gateway_notifier.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/settings/payments/gateways/gateway_card.h"
#include "presentation/features/settings/payments/gateways/gateway_config_sheet.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace { } // namespace

PaymentGatewaysScreen::PaymentGatewaysScreen(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"paymentGateways"_s))
{
    setObjectName(u"paymentGatewaysScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *title = new SettingsScopeTitle(texts::paymentGateways, SettingsScope::company, this);
    auto *wall = new AccessDeniedWall(scope, texts::paymentGateways(l10n), u"company.edit"_s);
    wall->setObjectName(u"paymentGatewaysAccessWall"_s);
    auto *guard = new PermissionGuard(scope, &AuthState::mayEditCompany, _body, wall, this);
    // The guard takes all the height left under the title.
    ui::column(this, theme.spacing.sm, { title, guard }, theme.spacing.page)
        ->setStretchFactor(guard, 1);
    // Without the right nothing is read: the backend would refuse it anyway.
    if (!scope.read(authProvider).mayEditCompany())
        return;
    // Reached only with the right to edit, so render() never runs without it.
    _gateways
        = state::watch(scope, paymentGatewaysProvider, this, [this](const auto &) { render(); });
}

void PaymentGatewaysScreen::render()
{
    const auto gateways = _scope.read(paymentGatewaysProvider);
    // An error still held while a new read is under way is not logged; it is reported once loading
    // has ended.
    if (gateways.hasError() && !gateways.isLoading())
        debugLog(u"Error loading payment gateways: "_s + friendlyErrorMessage(gateways.error()));
    // Retrying only invalidates the provider; drawing stays with render(), which the watch calls.
    const auto retry = [this] { _scope.invalidate(paymentGatewaysProvider); };
    _body->show<QList<PaymentGatewayConfig>>(gateways, retry,
        [this](const QList<PaymentGatewayConfig> &list) { return buildList(list); });
}

QWidget *PaymentGatewaysScreen::buildList(const QList<PaymentGatewayConfig> &gateways)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *list = new QWidget;
    list->setObjectName(u"paymentGatewaysList"_s);
    // The banner is the first row whatever the list holds, so an empty list shows the banner
    // alone.
    QList<QWidget *> rows { new InfoBanner(
        { .message = texts::paymentGatewaysDescription(l10n), .type = InfoBannerType::info }) };
    for (const PaymentGatewayConfig &gateway : gatewaysInListOrder(gateways)) {
        auto *card = new GatewayCard(l10n, gateway);
        // The gateway is captured by value because the list belongs to the caller and the card
        // outlives this call. The sheet therefore opens on the configuration the card was drawn
        // from.
        connect(card, &GatewayCard::clicked, this,
            [this, gateway] { GatewayConfigSheet::open(_scope, this, gateway); });
        rows.append(card);
    }
    QVBoxLayout *column = ui::column(list, theme.spacing.sm, rows);
    column->setContentsMargins(0, 0, theme.spacing.lg, theme.spacing.lg);
    // The stretch takes the spare height, so a few cards stay together at the top instead of
    // spreading out.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    // Lets the list follow the width of the scroll area; otherwise it would keep a size of its
    // own.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    return scroll;
}
