/*
 * Builds the quote page's cards of related orders, payments and contracts. Each card function
 * turns its records into tiles in the order given, stacks them with tileColumn and puts a header
 * above: a count for orders and contracts, a sum for payments. The tiles share relatedTile, which
 * decides from its arguments whether a tile can be clicked, while colours, icons and labels that
 * depend on a status or method come from the looks functions. Widgets are made without a parent
 * and get one when a layout or card takes them in.
 */
#include "presentation/features/quotes/quote_page/quote_related_cards.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/fixed_colors.h"
#include "data/models/quotes/quote_summaries.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contact_import_accounts_client_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/tinted_icon.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_page/quote_related_looks.h"

#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kRelatedPillWash = 0.1;
// The payments' green and the balance's orange, lighter on a dark theme.
constexpr QRgb kPaymentGreenDark = 0xFF66BB6A;
constexpr QRgb kDueOrangeDark = 0xFFFFA726;

// Takes the colour by value, so the caller's colour keeps its full opacity while the copy is
// thinned to a tenth.
QColor relatedWash(QColor color)
{
    color.setAlphaF(kRelatedPillWash);
    return color;
}

// Both colours derive from the one given: a faint wash behind and a readable form of it for the
// text. They are handed over as functions that own a copy of the colour, so the pill does not
// depend on the caller's variable.
QLabel *statusPill(const QString &text, const QColor &color)
{
    auto *pill = new PillLabel(
        [color] { return relatedWash(color); }, [color] { return readableAccent(color); });
    pill->setText(text);
    return pill;
}

QLabel *countPill(qsizetype count)
{
    auto *pill = new PillLabel([] { return ui::theme().colors.primaryContainer; },
        [] { return ui::theme().colors.onPrimaryContainer; });
    pill->setObjectName(u"quoteRelatedCount"_s);
    pill->setText(QString::number(count));
    return pill;
}

// Answers for the theme in force at the call; a caller that stores the result keeps that theme's
// green.
QColor paymentGreen()
{
    return QColor::fromRgba(ui::theme().isDark() ? kPaymentGreenDark : fixedcolors::kGreen600);
}

QColor dueOrange()
{
    return QColor::fromRgba(ui::theme().isDark() ? kDueOrangeDark : fixedcolors::kOrange700);
}

QLabel *relatedMutedLine(const QString &text)
{
    // Numbers, names and references come from stored records, so the text is set as plain: QLabel
    // would otherwise guess, and could read something like <b> as markup.
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    keepMutedText(label);
    return label;
}

QLabel *boldAmount(const QString &text, const QColor &color)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(700)));
    // Read again for the theme in force after it changes: a tint kept from the other theme
    // cannot be read.
    keepAccentText(label, color);
    return label;
}

/// The outlined box of one related record: leading icon, the texts, what stands at the right,
/// and a chevron when it opens something.
ui::Card *relatedTile(
    QWidget *leading, QLayout *texts, QLayout *trailing, const std::function<void()> &open)
{
    auto *tile = new ui::Card(ui::Card::Variant::Outlined);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(leading, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    // Contracts have nothing at the right and pass a null layout here.
    if (trailing)
        row->addLayout(trailing);
    // An empty function, as payments pass, leaves the tile without a chevron and not clickable.
    // The tile is also the connection's context, so the handler goes away with it.
    if (open) {
        row->addWidget(new IconView(u"chevron_right"_s, 20, ui::theme().colors.onSurfaceVariant));
        tile->setClickable(true);
        QObject::connect(tile, &ui::Card::clicked, tile, open);
    }
    tile->contentLayout()->addLayout(row);
    return tile;
}

// The layout gives each tile the body as its parent, so the tiles are destroyed with the column.
// An empty list gives an empty body, not null.
QWidget *tileColumn(const QList<QWidget *> &tiles)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    for (QWidget *tile : tiles)
        column->addWidget(tile);
    return body;
}

QWidget *orderTile(const OrderSummary &order, const QuoteRelatedContext &context)
{
    const QColor color = relatedOrderStatusColor(order.paymentStatus);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xs);
    // The number wins over the name, and the general word for an order stands in when both are
    // missing. With no number and the name "Deck", the title is "Deck".
    auto *title
        = new QLabel(order.number.value_or(order.name.value_or(texts::order(context.l10n))));
    title->setObjectName(u"quoteRelatedOrderTitle"_s);
    title->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
    texts->addWidget(title);
    auto *status = new QHBoxLayout;
    status->setSpacing(ui::theme().spacing.sm);
    QLabel *pill = statusPill(relatedOrderStatusLabel(order.paymentStatus, context.l10n), color);
    pill->setObjectName(u"quoteRelatedOrderStatus"_s);
    status->addWidget(pill);
    // The sale date is optional; without it the pill stands alone, and the stretch below keeps it
    // at the left instead of widening it.
    if (order.saleDate)
        status->addWidget(
            relatedMutedLine(context.l10n.formatShortDate(order.saleDate->toQDateTime().date())));
    status->addStretch(1);
    texts->addLayout(status);
    // Works on a copy, since an order may be in another currency than the quote: changing the
    // context's own format would affect the other tiles too.
    QuoteMoneyFormat money = context.money;
    money.currency = order.currency;
    auto *amounts = new QVBoxLayout;
    amounts->setSpacing(ui::theme().spacing.xxs);
    QLabel *total = boldAmount(money(order.total), ui::theme().colors.primary);
    total->setObjectName(u"quoteRelatedOrderTotal"_s);
    amounts->addWidget(total, 0, Qt::AlignRight);
    // Only a positive balance is shown, so an order paid in full or overpaid has just its total.
    if (order.balanceDue > 0) {
        // While money is hidden, the masked amount stands without its label.
        const QString due = money.visible
            ? texts::due(context.l10n) + u": "_s + money(order.balanceDue)
            : money(order.balanceDue);
        auto *dueLine = new QLabel(due);
        dueLine->setObjectName(u"quoteRelatedOrderDue"_s);
        // The colour is passed as a function, not as a value, so it can be asked for again under
        // another theme.
        keepTextColor(dueLine, dueOrange);
        amounts->addWidget(dueLine, 0, Qt::AlignRight);
    }
    // The location is built now and captured by value together with a copy of the open function:
    // the order and the context are references that the tile may outlive.
    const QString location = locationOf(routeids::orderDetail, { { u"id", order.id } });
    return relatedTile(new TintedIcon(u"receipt_long"_s, color), texts, amounts,
        [open = context.open, location] { open(location); });
}

QWidget *paymentTile(const PaymentSummary &payment, const QuoteRelatedContext &context)
{
    const PaymentMethodLook method = paymentMethodLook(payment.method, context.l10n);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xxs);
    auto *label = new QLabel(method.label);
    label->setObjectName(u"quoteRelatedPaymentMethod"_s);
    label->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
    texts->addWidget(label);
    // Collected first and joined afterwards, so that a missing fact leaves no stray separator:
    // number 1042 with a date gives "1042 · " and the date, either alone gives just itself, and
    // none adds no line.
    QStringList facts;
    if (payment.orderNumber)
        facts.append(*payment.orderNumber);
    if (const std::optional<QDate> date = paymentListedDate(payment))
        facts.append(context.l10n.formatShortDate(*date));
    if (!facts.isEmpty()) {
        QLabel *line = relatedMutedLine(facts.join(u" · "_s));
        line->setObjectName(u"quoteRelatedPaymentFacts"_s);
        texts->addWidget(line);
    }
    // A reference that is present but empty counts as missing; otherwise the line would read "Ref:
    // " with nothing after it.
    if (payment.reference && !payment.reference->isEmpty())
        texts->addWidget(relatedMutedLine(u"Ref: "_s + *payment.reference));
    auto *amount = new QVBoxLayout;
    QLabel *value = boldAmount(context.money(payment.amount), paymentGreen());
    value->setObjectName(u"quoteRelatedPaymentAmount"_s);
    amount->addWidget(value, 0, Qt::AlignRight | Qt::AlignTop);
    // The empty last argument keeps the tile for reading only.
    return relatedTile(new TintedIcon(method.icon, paymentGreen()), texts, amount, {});
}

QWidget *contractTile(const ContractSummary &contract, const QuoteRelatedContext &context)
{
    const ContractStatusLook look = contractStatusLook(contract.status, context.l10n);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(ui::theme().spacing.xs);
    auto *title = new QLabel(contract.title);
    title->setFont(ui::theme().font(ui::theme().text.titleSmall.withWeight(600)));
    texts->addWidget(title);
    auto *status = new QHBoxLayout;
    status->setSpacing(ui::theme().spacing.xs);
    // The separator belongs to the number's label, so a contract without a number starts directly
    // with its status pill.
    if (contract.number)
        status->addWidget(relatedMutedLine(*contract.number + u" · "_s));
    QLabel *pill = statusPill(look.label, look.color);
    pill->setObjectName(u"quoteRelatedContractStatus"_s);
    status->addWidget(pill);
    status->addStretch(1);
    texts->addLayout(status);
    // Needs both the signing time and the name, though only the name is written out; a contract
    // with just one of them gets no signed line.
    if (contract.signedAt && contract.signedByName) {
        QLabel *signedLine = relatedMutedLine(texts::signed_(context.l10n) + u' '
            + texts::by(context.l10n) + u' ' + *contract.signedByName);
        signedLine->setObjectName(u"quoteRelatedContractSigned"_s);
        texts->addWidget(signedLine);
    }
    // The contract's id travels as a query value, unlike the order's, which is filled in as a
    // parameter of its route.
    const QString location = locationOf(routeids::contractDetail) + u"?id="_s + contract.id;
    return relatedTile(new TintedIcon(look.icon, look.color), texts, nullptr,
        [open = context.open, location] { open(location); });
}

} // namespace

// An empty list still gives a card, with a count of 0 and no tiles; whether to show it is up to
// the caller.
QWidget *quoteRelatedOrdersCard(
    const QList<OrderSummary> &orders, const QuoteRelatedContext &context)
{
    QList<QWidget *> tiles;
    for (const OrderSummary &order : orders)
        tiles.append(orderTile(order, context));
    auto *card = new SectionCard({ .child = tileColumn(tiles),
        .title = texts::relatedOrders(context.l10n),
        .icon = u"receipt_long"_s,
        .trailing = countPill(orders.size()) });
    card->setObjectName(u"quoteRelatedOrders"_s);
    return card;
}

QWidget *quoteRelatedPaymentsCard(
    const QList<PaymentSummary> &payments, const QuoteRelatedContext &context)
{
    // Amounts are added as they stand, without converting currencies: 500 and 250.5 give 750.5,
    // and no payments give 0. The sum is written with the context's format, as each payment is, so
    // it is masked along with them.
    double received = 0;
    QList<QWidget *> tiles;
    for (const PaymentSummary &payment : payments) {
        received += payment.amount;
        tiles.append(paymentTile(payment, context));
    }
    // This header is laid out by hand because its right side carries the sum in a pill rather than
    // the count the other two cards show.
    auto *header = new QHBoxLayout;
    header->setSpacing(ui::theme().spacing.sm);
    header->addWidget(new IconView(u"payments"_s, 20, paymentGreen()));
    auto *title = new QLabel(texts::paymentHistory(context.l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(600)));
    // The stretch gives the title the spare width and pushes the sum to the right edge.
    header->addWidget(title, 1);
    const QColor green = paymentGreen();
    QLabel *sum = statusPill(context.money(received), green);
    sum->setObjectName(u"quoteRelatedPaymentsTotal"_s);
    sum->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(700)));
    header->addWidget(sum);
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"quoteRelatedPayments"_s);
    card->contentLayout()->addLayout(header);
    card->contentLayout()->addWidget(tileColumn(tiles));
    return card;
}

QWidget *quoteRelatedContractsCard(
    const QList<ContractSummary> &contracts, const QuoteRelatedContext &context)
{
    QList<QWidget *> tiles;
    for (const ContractSummary &contract : contracts)
        tiles.append(contractTile(contract, context));
    auto *card = new SectionCard({ .child = tileColumn(tiles),
        .title = texts::contracts(context.l10n),
        .icon = u"description"_s,
        .trailing = countPill(contracts.size()) });
    card->setObjectName(u"quoteRelatedContracts"_s);
    return card;
}
