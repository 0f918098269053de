/*
 * Builds one order's card as a tree of child widgets in the constructor, in a full or a phone
 * layout, and turns mouse input into three signals. The order and the formats are read only while
 * building, so a change in either needs a new card. The full layout asks orderCardChips which
 * chips to show and makes each through chip(), which keeps the invoice chip in _invoiceChip. The
 * event filter on that chip takes a left release before the card can, so one click asks for the
 * invoice or for the order, not for both. The free function at the end gives a grid its number of
 * columns.
 */
#include "presentation/features/orders/orders_list/order_list_card.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/order_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/orders/shared/order_actions_menu.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace orderlistcard {
namespace {

// The plain format is set before the text, so an account name holding something like "<b>" is
// shown as typed and not read as rich text.
QLabel *plain(const QString &text)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QWidget *badge(const QString &label, const QString &icon, const QColor &color)
{
    StatusBadgeOptions options;
    options.label = label;
    options.icon = icon;
    options.color = color;
    return new StatusBadge(std::move(options));
}

// The text comes from formats.amount() whether money is shown or not; showMoney decides the colour
// alone. The primary colour is handed over as a function that reads the theme when called, not as
// a value taken now.
QLabel *totalLabel(const Order &order, const OrderListFormats &formats, const ui::TextStyle &style)
{
    QLabel *total = styledLabel(formats.amount(order.total), style.withWeight(700));
    total->setObjectName(u"orderCardTotal"_s);
    if (formats.showMoney)
        keepTextColor(total, [] { return ui::theme().colors.primary; });
    else
        keepMutedText(total);
    return total;
}

// "Balance: $120.00" in brick while anything is owed; none otherwise.
QLabel *balanceLabel(
    const AppLocalizations &l10n, const Order &order, const OrderListFormats &formats)
{
    // Zero and negative balances both give null, so callers test the pointer before adding it. A
    // balance of 0.01 still gets its label, one of -5 does not.
    if (order.balanceDue <= 0)
        return nullptr;
    QLabel *balance = styledLabel(texts::balance(l10n, formats.amount(order.balanceDue)),
        ui::theme().text.bodyMedium.withWeight(600));
    balance->setObjectName(u"orderCardBalance"_s);
    keepAccentText(balance, QColor(fixedcolors::kBrick));
    return balance;
}

// The first name that is not empty wins: the project's client, then the lead, then the account. A
// client named "" with a lead "Ann" gives "Ann". The result can be empty, which the caller has to
// test.
QString clientOf(const Order &order)
{
    if (order.project && order.project->client && !order.project->client->name.isEmpty())
        return order.project->client->name;
    if (order.leadName && !order.leadName->isEmpty())
        return *order.leadName;
    return order.accountName.value_or(QString());
}

} // namespace
} // namespace orderlistcard

// The layout is settled here for the card's whole life; phone is not kept, so a list that crosses
// the width limit needs new cards. quickBooksConnected reaches the full layout alone, as the phone
// one has no chips.
OrderListCard::OrderListCard(const AppLocalizations &l10n, const Order &order,
    const OrderListFormats &formats, bool phone, bool quickBooksConnected, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"orderCard"_s);
    setCursor(Qt::PointingHandCursor);
    if (phone)
        buildPhone(l10n, order, formats);
    else
        buildFull(l10n, order, formats, quickBooksConnected);
}

void OrderListCard::buildFull(const AppLocalizations &l10n, const Order &order,
    const OrderListFormats &formats, bool quickBooksConnected)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    ui::column(this, 0, { card });
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(theme.spacing.sm);

    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    QLabel *name
        = styledLabel(orderDisplayName(order, l10n), theme.text.titleSmall.withWeight(600));
    name->setObjectName(u"orderCardName"_s);
    name->setWordWrap(true);
    names->addWidget(name);
    if (order.accountName && !order.accountName->isEmpty()) {
        QLabel *account = orderlistcard::plain(*order.accountName);
        keepMutedText(account);
        names->addWidget(account);
    }
    auto *heading = new QHBoxLayout;
    heading->addLayout(names, 1);
    // Aligned to the top so that the total stays level with the name's first line when the name
    // wraps. The names hold the stretch and take the spare width.
    heading->addWidget(
        orderlistcard::totalLabel(order, formats, theme.text.titleLarge), 0, Qt::AlignTop);
    column->addLayout(heading);

    auto *chips = new QWidget;
    chips->setObjectName(u"orderCardChips"_s);
    auto *flow = new ui::FlowLayout(chips, theme.spacing.xs);
    flow->setContentsMargins(0, 0, 0, 0);
    // orderCardChips decides both which kinds appear and their order. chip() relies on it to name
    // "code" and "area" only for an order that has those values.
    for (const QString &kind : orderCardChips(order, quickBooksConnected))
        flow->addWidget(chip(kind, l10n, order, formats));
    column->addWidget(chips);

    auto *footer = new QHBoxLayout;
    footer->setSpacing(theme.spacing.sm);
    // Either fact can be missing. The join puts its dot between two facts only, so one fact stands
    // bare. With none the label is empty, yet its stretch still keeps the balance at the far edge.
    QStringList facts;
    if (order.salesperson && !order.salesperson->isEmpty())
        facts.append(*order.salesperson);
    if (order.saleDate)
        facts.append(formats.date(*order.saleDate));
    QLabel *about = orderlistcard::plain(facts.join(u" · "_s));
    about->setObjectName(u"orderCardFacts"_s);
    keepMutedText(about);
    footer->addWidget(about, 1);
    if (QLabel *balance = orderlistcard::balanceLabel(l10n, order, formats))
        footer->addWidget(balance);
    column->addLayout(footer);
}

// The name and the summary are elided lines with the stretch, so they give way when the card is
// narrow, while the total, status and balance keep the width they need.
void OrderListCard::buildPhone(
    const AppLocalizations &l10n, const Order &order, const OrderListFormats &formats)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    ui::column(this, 0, { card });
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(theme.spacing.xs);
    auto *heading = new QHBoxLayout;
    auto *name = new ElidedLine(orderDisplayName(order, l10n));
    name->setObjectName(u"orderCardName"_s);
    name->setFont(theme.font(theme.text.titleSmall.withWeight(600)));
    heading->addWidget(name, 1);
    heading->addWidget(orderlistcard::totalLabel(order, formats, theme.text.titleSmall));
    column->addLayout(heading);

    auto *line = new QHBoxLayout;
    line->setSpacing(theme.spacing.sm);
    QLabel *status
        = styledLabel(getLabel(order.status, l10n), theme.text.labelSmall.withWeight(600));
    status->setObjectName(u"orderCardStatus"_s);
    keepAccentText(status, QColor::fromRgba(orderStatusColor(order.status)));
    line->addWidget(status);
    // The payment status is put in without a test, so the summary has at least one part, whatever
    // else the order lacks.
    QStringList summary { getLabel(order.paymentStatus, l10n) };
    if (order.project && order.project->code && !order.project->code->isEmpty())
        summary.append(*order.project->code);
    if (const QString client = orderlistcard::clientOf(order); !client.isEmpty())
        summary.append(client);
    // The creation date stands in only when there is no sale date. The full card shows no date in
    // that case.
    if (order.saleDate)
        summary.append(formats.date(*order.saleDate));
    else if (order.createdAt)
        summary.append(formats.date(*order.createdAt));
    auto *facts = new ElidedLine(summary.join(u" · "_s));
    facts->setObjectName(u"orderCardSummary"_s);
    keepMutedText(facts);
    line->addWidget(facts, 1);
    if (QLabel *balance = orderlistcard::balanceLabel(l10n, order, formats))
        line->addWidget(balance);
    column->addLayout(line);
}

// Precondition: "code" needs a project with a code and "area" needs sqft, since both are
// dereferenced here untested. A kind other than the four compared falls through to the invoice
// chip.
QWidget *OrderListCard::chip(const QString &kind, const AppLocalizations &l10n, const Order &order,
    const OrderListFormats &formats)
{
    if (kind == u"payment"_s)
        return orderlistcard::badge(getLabel(order.paymentStatus, l10n),
            orderPaymentStatusIcon(order.paymentStatus),
            QColor::fromRgba(orderPaymentStatusColor(order.paymentStatus)));
    if (kind == u"quickbooks"_s)
        return orderlistcard::badge(getLabel(order.quickbooksStatus, l10n), u"cloud"_s,
            QColor::fromRgba(quickBooksStatusColor(order.quickbooksStatus)));
    if (kind == u"code"_s)
        return new ProjectCodeBadge(*order.project->code);
    if (kind == u"area"_s)
        return orderlistcard::badge(formats.area(*order.sqft, texts::sqm(l10n), texts::sqft(l10n)),
            u"square_foot"_s, ui::theme().colors.outline);
    const QList<Invoice> invoices = order.relatedInvoices();
    // Without invoices the chip is an offer to add one, in the neutral outline colour. With
    // several, the first one's status gives the colour, and first() is reached only when the list
    // is not empty.
    _invoiceChip = invoices.isEmpty()
        ? orderlistcard::badge(
            orderInvoiceChipText(order, l10n), u"add_circle"_s, ui::theme().colors.outline)
        : orderlistcard::badge(orderInvoiceChipText(order, l10n), u"receipt"_s,
            QColor::fromRgba(invoiceStatusColor(invoices.first().status)));
    _invoiceChip->setObjectName(u"orderCardInvoice"_s);
    _invoiceChip->setCursor(Qt::PointingHandCursor);
    // The chip's events pass through eventFilter() before the chip handles them, which lets the
    // card tell a tap on the chip from a tap elsewhere.
    _invoiceChip->installEventFilter(this);
    return _invoiceChip;
}

// Returning true ends the release at the chip, so mouseReleaseEvent() does not emit opened() as
// well. Other buttons and other events take the usual way. The type is tested before the cast,
// which holds for mouse events only. On a phone card _invoiceChip stays null and nothing matches
// it.
bool OrderListCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _invoiceChip && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit invoiceChipClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void OrderListCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit opened();
    QWidget::mouseReleaseEvent(event);
}

// The position is global because the receiver opens its popup menu at a global point. The base
// handler is not called, so the event stays accepted and does not go on to the parent.
void OrderListCard::contextMenuEvent(QContextMenuEvent *event)
{
    emit menuRequested(event->globalPos());
}

// The upper bound is what the width allows, the lower is 1. A width of 1000 allows 3: two orders
// give 2, ten give 3, and none still gives 1, so a caller can divide by the result.
int orderCardColumns(int width, qsizetype orders)
{
    const int columns = width >= 1200 ? 4 : width >= 900 ? 3 : width >= 600 ? 2 : 1;
    return int(std::clamp<qsizetype>(orders, 1, columns));
}
