/*
 * Shows one payment gateway as a clickable card and puts a list of gateways in display order.
 * gatewayCardLook chooses icon, colour and a fallback description from the gateway's key, and the
 * constructor builds the card's children from them. The gateway named by `kFeatured` also gets a
 * badge, a note and a painted border, and sorts first. gatewayConnected decides both the status
 * badge and the order among the rest.
 */
#include "presentation/features/settings/payments/gateways/gateway_card.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/partner_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGatewayMarkSize = 44;
constexpr int kMarkIconSize = 24;
constexpr int kGatewayChevronSize = 20;
constexpr qreal kMarkRadius = 10;
// Compared with a gateway's key, exactly and with case. The sort order, badge, note and border all
// hang on this one value.
const QString kFeatured = u"fluidpay"_s;

// The gateway's icon in its colour on a tint of that colour.
class GatewayMarkBadge : public QWidget {
public:
    GatewayMarkBadge(const QString &icon, const QColor &colour)
        : _icon(icon)
        , _colour(colour)
    {
        setFixedSize(kGatewayMarkSize, kGatewayMarkSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_colour, 0.12));
        painter.drawRoundedRect(rect(), kMarkRadius, kMarkRadius);
        // (44 - 24) / 2 leaves 10 pixels on each side, which centres the 24-pixel icon in the
        // 44-pixel mark.
        const qreal inset = (kGatewayMarkSize - kMarkIconSize) / 2.0;
        ui::paintIcon(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), _icon,
            readableAccent(_colour));
    }

private:
    QString _icon;
    QColor _colour;
};

// The pill takes its colours as functions that outlive this call, so `colour` is captured by
// value.
PillLabel *gatewayBadge(const QString &text, const QColor &colour, const QString &name)
{
    auto *pill = new PillLabel([colour] { return ui::withAlpha(colour, 0.14); },
        [colour] { return readableAccent(colour); });
    pill->setText(text);
    pill->setObjectName(name);
    return pill;
}

} // namespace

// An unknown key still gives a usable look: a general icon in grey and no description, so such a
// card has text under its heading only if the gateway has a methods summary.
GatewayCardLook gatewayCardLook(const AppLocalizations &l10n, const QString &gateway)
{
    if (gateway == u"stripe"_s)
        return { u"credit_card"_s, partnercolors::kStripePurple, texts::stripeDescription(l10n) };
    if (gateway == u"paypal"_s)
        return { u"account_balance_wallet"_s, partnercolors::kPayPalBlue,
            texts::paypalDescription(l10n) };
    if (gateway == u"square"_s)
        return { u"point_of_sale"_s, partnercolors::kSquareBlue, texts::squareDescription(l10n) };
    if (gateway == u"quickbooks"_s)
        return { u"account_balance"_s, partnercolors::kQuickBooksGreen,
            texts::quickbooksPaymentsDescription(l10n) };
    if (gateway == u"helcim"_s)
        return { u"credit_card"_s, partnercolors::kHelcimTeal, texts::helcimDescription(l10n) };
    if (gateway == u"finix"_s)
        return { u"credit_score"_s, partnercolors::kFinixBlue, texts::finixDescription(l10n) };
    if (gateway == kFeatured)
        return { u"water_drop"_s, partnercolors::kFluidPayBlue, texts::fluidPayDescription(l10n) };
    return { u"payment"_s, fixedcolors::kGrey500, QString() };
}

// Both flags are needed: a gateway that is configured but switched off counts as not connected.
bool gatewayConnected(const PaymentGatewayConfig &gateway)
{
    return gateway.isConfigured && gateway.isActive;
}

// Works on its own copy of the list and returns it. Gateways of equal rank keep the order they
// came in, which is why the sort is stable.
QList<PaymentGatewayConfig> gatewaysInListOrder(QList<PaymentGatewayConfig> gateways)
{
    std::stable_sort(gateways.begin(), gateways.end(),
        [](const PaymentGatewayConfig &a, const PaymentGatewayConfig &b) {
            const auto rank = [](const PaymentGatewayConfig &gateway) {
                // false sorts before true, hence the negations. A featured gateway that is not
                // connected ranks (false, true) and still comes before a connected other one at
                // (true, false); the unconnected others at (true, true) come last.
                return std::pair(gateway.gateway != kFeatured, !gatewayConnected(gateway));
            };
            return rank(a) < rank(b);
        });
    return gateways;
}

GatewayCard::GatewayCard(
    const AppLocalizations &l10n, const PaymentGatewayConfig &gateway, QWidget *parent)
    : ui::Card(Variant::Outlined, parent)
    , _featured(gateway.gateway == kFeatured)
{
    setObjectName(u"gatewayCard_"_s + gateway.gateway);
    setClickable(true);
    const GatewayCardLook look = gatewayCardLook(l10n, gateway.gateway);
    // Kept in a member because paintEvent needs it for the border long after the constructor has
    // run.
    _colour = argb(look.colour);
    const ui::Theme &theme = ui::theme();

    auto *name = new QLabel(gateway.label());
    name->setObjectName(u"gatewayCardName"_s);
    // The label is shown literally, so markup characters in it have no effect.
    name->setTextFormat(Qt::PlainText);
    QFont bold = theme.font(theme.text.titleMedium);
    bold.setBold(true);
    name->setFont(bold);
    auto *heading = new QWidget;
    // A flow layout lets the badges wrap below the name when the card is narrow.
    auto *flow = new ui::FlowLayout(heading, theme.spacing.xs);
    flow->setContentsMargins({});
    flow->addWidget(name);
    // The default and featured badges are independent and may stand together; the status badge is
    // added in either case.
    if (gateway.isDefault)
        flow->addWidget(gatewayBadge(
            texts::fontSizeDefault(l10n), argb(fixedcolors::kBlue500), u"gatewayCardDefault"_s));
    if (_featured)
        flow->addWidget(
            gatewayBadge(texts::gatewayFeaturedBadge(l10n), _colour, u"gatewayCardFeatured"_s));
    const bool connected = gatewayConnected(gateway);
    // Both variants carry the same object name, so the status is found under one name whichever is
    // shown.
    flow->addWidget(connected ? gatewayBadge(
                        texts::connected(l10n), argb(fixedcolors::kForest), u"gatewayCardStatus"_s)
                              : gatewayBadge(texts::notConnected(l10n),
                                  ui::theme().colors.onSurfaceVariant, u"gatewayCardStatus"_s));

    // The gateway's own summary of its methods goes before the general description, which only
    // fills in when the summary is empty.
    const QString summary = gateway.methodsSummary();
    auto *description = new QLabel(summary.isEmpty() ? look.description : summary);
    description->setObjectName(u"gatewayCardDescription"_s);
    description->setTextFormat(Qt::PlainText);
    description->setWordWrap(true);
    description->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(description);
    QList<QWidget *> lines { heading, description };
    if (_featured) {
        auto *note = new QLabel(texts::gatewayFeaturedNote(l10n));
        note->setObjectName(u"gatewayCardFeaturedNote"_s);
        note->setWordWrap(true);
        note->setFont(theme.font(theme.text.bodySmall));
        // The note takes the gateway's colour, the same one as the border and the featured badge.
        keepAccentText(note, _colour);
        lines.append(note);
    }
    auto *text = new QWidget;
    ui::column(text, theme.spacing.xs, lines);

    auto *chevron = new QLabel;
    chevron->setPixmap(
        ui::icon(u"chevron_right"_s, theme.colors.onSurfaceVariant, kGatewayChevronSize)
            .pixmap(kGatewayChevronSize, kGatewayChevronSize));
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    row->addWidget(new GatewayMarkBadge(look.icon, _colour), 0, Qt::AlignTop);
    // The only stretch in the row: the text takes the spare width, which pushes the chevron to the
    // far edge. The mark stays at the top when the text runs to several lines.
    row->addWidget(text, 1);
    row->addWidget(chevron, 0, Qt::AlignVCenter);
    contentLayout()->addLayout(row);
}

void GatewayCard::paintEvent(QPaintEvent *event)
{
    // The card paints itself first, so that the featured border lies on top of it.
    ui::Card::paintEvent(event);
    if (!_featured)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_colour, 2));
    painter.setBrush(Qt::NoBrush);
    // A pen 2 wide is centred on its path, so moving the path in by 1 makes the stroke cover 0 to
    // 2 from the edge. Drawn on the edge itself, its outer half would be clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius(), radius());
}
