#include "presentation/common/orders/order_payment_tile.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"

#include "router/router.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor kPaymentGreen(fixedcolors::kGreen500);

QColor paymentGreenAt(qreal alpha)
{
    QColor color = kPaymentGreen;
    color.setAlphaF(alpha);
    return color;
}

} // namespace

QString orderPaymentMethodLabel(const QString &method, const AppLocalizations &l10n)
{
    if (method == u"cash")
        return texts::cash(l10n);
    if (method == u"check")
        return texts::commissionPaymentMethodCheck(l10n);
    if (method == u"credit_card")
        return texts::creditCard(l10n);
    if (method == u"debit_card")
        return texts::debitCard(l10n);
    if (method == u"bank_transfer")
        return texts::transfer(l10n);
    if (method == u"pix")
        return u"PIX"_s;
    return method;
}

QString orderPaymentMethodIcon(const QString &method)
{
    if (method == u"cash")
        return u"payments"_s;
    if (method == u"check")
        return u"receipt"_s;
    if (method == u"credit_card" || method == u"debit_card")
        return u"credit_card"_s;
    if (method == u"bank_transfer")
        return u"account_balance"_s;
    if (method == u"pix")
        return u"qr_code"_s;
    return u"payment"_s;
}

QString orderPaymentDetails(const PaymentRecord &payment, const AppLocalizations &l10n)
{
    const QString method = orderPaymentMethodLabel(payment.method, l10n);
    QStringList parts { payment.viaQuickBooks ? texts::methodViaQuickbooks(l10n, method) : method };
    if (payment.reference && !payment.reference->isEmpty())
        parts.append(*payment.reference);
    if (payment.installmentNumber)
        parts.append(texts::installmentNumber(l10n, int(*payment.installmentNumber)));
    return parts.join(u" • "_s);
}

OrderPaymentTile::OrderPaymentTile(const PaymentRecord &payment, Options options, QWidget *parent)
    : QWidget(parent)
    , _payment(payment)
    , _options(std::move(options))
{
    setObjectName(u"orderPaymentTile"_s);
    setCursor(Qt::PointingHandCursor);
    const AppLocalizations l10n = pageTexts(parent);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.md);
    auto *icon = new QLabel;
    icon->setFixedSize(36, 36);
    auto *iconRow = new QHBoxLayout(icon);
    iconRow->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.sm);
    iconRow->addWidget(new IconView(orderPaymentMethodIcon(payment.method), 20, kPaymentGreen));
    icon->setObjectName(u"orderPaymentIcon"_s);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    auto *amount = new QLabel(
        _options.showMoney && _options.money ? _options.money(payment.amount) : u"***"_s);
    amount->setObjectName(u"orderPaymentAmount"_s);
    amount->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(700)));
    keepAccentText(amount, kPaymentGreen);
    column->addWidget(amount);
    auto *details = new QLabel(orderPaymentDetails(payment, l10n));
    details->setObjectName(u"orderPaymentDetails"_s);
    details->setWordWrap(true);
    keepMutedText(details);
    column->addWidget(details);
    row->addLayout(column, 1);
    if (payment.isDeposit) {
        auto *deposit = new StatusBadge(
            { .label = texts::invoiceTypeDeposit(l10n), .color = QColor(fixedcolors::kBlue500) });
        deposit->setObjectName(u"orderPaymentDeposit"_s);
        row->addWidget(deposit, 0, Qt::AlignVCenter);
    }
    auto *date = new QLabel(payment.date);
    date->setObjectName(u"orderPaymentDate"_s);
    keepMutedText(date);
    row->addWidget(date, 0, Qt::AlignVCenter);
}

void OrderPaymentTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(paymentGreenAt(0.2));
    painter.setBrush(paymentGreenAt(0.05));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    if (const QWidget *icon = findChild<QWidget *>(u"orderPaymentIcon"_s)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(paymentGreenAt(0.1));
        painter.drawRoundedRect(QRectF(icon->geometry()), 8, 8);
    }
}

void OrderPaymentTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
    QWidget::mouseReleaseEvent(event);
}

void OrderPaymentTile::contextMenuEvent(QContextMenuEvent *event)
{
    if (_options.onHold)
        _options.onHold();
    event->accept();
}

void OrderPaymentTile::open()
{
    router::Router *router = routerOf(this);
    if (!router)
        return;
    const QString location = locationOf(routeids::paymentDetail, { { u"paymentId", _payment.id } });
    runForOwner(this, [self = QPointer(this), router, location]() -> QCoro::Task<void> {
        co_await router->push(location);
        if (self && self->_options.afterOpen)
            self->_options.afterOpen();
    });
}
