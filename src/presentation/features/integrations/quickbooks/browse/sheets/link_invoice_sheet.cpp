/*
 * Lets the user tie an invoice to one of the given orders or ask for a new one. Search texts are
 * built once for each order, in the sequence of the list, so one index serves the row callback,
 * the search callback and the final lookup. The sequence is the caller's: name and amount matches
 * only add badges and a mark here, and neither hide nor move a row. The row callback refers to
 * locals of pickOrderForInvoice, which stay valid because the sheet is deleted before that
 * function returns.
 */
#include "presentation/features/integrations/quickbooks/browse/sheets/link_invoice_sheet.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/order_labels.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_browse_sheets.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/widgets/labels/icon_text_label.h"
#include "presentation/features/integrations/quickbooks/browse/browse_values.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/invoice_order_match.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/link_sheet_frame.h"

#include "ui/box_layouts.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QStringList>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What an order is searched by, lower-cased once when the sheet opens; the total only while
// figures are shown, so that a search cannot tell a hidden amount.
QStringList orderSearchTexts(const Order &order, bool moneyShown)
{
    QStringList texts;
    for (const std::optional<QString> *text :
        { &order.name, &order.number, &order.leadName, &order.accountName }) {
        if (*text && !(*text)->isEmpty())
            texts << (*text)->toLower();
    }
    // The total is kept as plain digits with two decimals: 1234.5 becomes "1234.50", so "1234.5"
    // finds it and "1,234.50" does not.
    if (moneyShown)
        texts << QString::number(order.total, 'f', 2);
    return texts;
}

// The lead's, the account's or the order's name, the first one given; the display name when
// that one is empty. Whether it came from those names.
std::pair<QString, bool> orderRowTitle(const Order &order, const AppLocalizations &l10n)
{
    // The first name present decides, even when empty: a lead name of "" with the account name
    // "Acme" gives the display name, not "Acme". The flag is then false, which keeps the order's
    // name out of the subtitle.
    for (const std::optional<QString> *text :
        { &order.leadName, &order.accountName, &order.name }) {
        if (*text)
            return (*text)->isEmpty() ? std::pair(orderDisplayName(order, l10n), false)
                                      : std::pair(**text, true);
    }
    return { orderDisplayName(order, l10n), false };
}

QWidget *invoiceLine(const QString &customer, const QString &total)
{
    const ui::Theme &theme = ui::theme();
    const QColor muted = theme.colors.onSurfaceVariant;
    const int icon = theme.spacing.lg;
    auto *name = new IconTextLabel(u"person"_s, icon, muted);
    name->setObjectName(u"linkOrderCustomer"_s);
    // Plain text keeps a customer's name from being read as markup.
    name->setTextFormat(Qt::PlainText);
    name->setText(customer);
    auto *amount = new IconTextLabel(u"attach_money"_s, icon, muted);
    amount->setObjectName(u"linkOrderInvoiceTotal"_s);
    amount->setTextFormat(Qt::PlainText);
    amount->setText(total);
    auto *line = new QWidget;
    QHBoxLayout *layout = ui::row(line, theme.spacing.lg, { name, amount },
        QMargins(theme.spacing.lg, 0, theme.spacing.lg, 0));
    // The stretch takes up the spare width, so the two labels stay side by side.
    layout->addStretch(1);
    return line;
}

} // namespace

InvoiceOrderChoice pickOrderForInvoice(state::Scope &scope, QWidget *context,
    const nlohmann::ordered_json &invoice, const QString &invoiceLabel, const QString &customerName,
    double invoiceTotal, const QList<Order> &orders)
{
    // Checked before invoiceLine runs, since its widget has no owner until a LinkSheet takes it
    // into its layout.
    if (!context)
        return {};
    const AppLocalizations &l10n = pageTexts(context);
    const browsevalues::Formats formats = browsevalues::formatsOf(scope);
    // The name as the invoice spells it is for display only; matching uses the lower-cased
    // customerName.
    const QString shownCustomer = browsevalues::textOf(invoice, "customerName");
    std::vector<QStringList> searched;
    searched.reserve(orders.size());
    for (const Order &order : orders)
        searched.push_back(orderSearchTexts(order, formats.moneyShown));

    const ui::Theme &theme = ui::theme();
    LinkSheetContent content { .name = u"linkOrder"_s,
        .title = texts::quickbooksLinkToOrder(l10n),
        .subtitle = texts::quickbooksLinkInvoiceSubtitle(l10n, invoiceLabel),
        .searchHint = texts::searchOrders(l10n),
        .count = int(orders.size()),
        .rowOf =
            [&](int index) {
                const Order &order = orders.at(index);
                const auto [title, named] = orderRowTitle(order, l10n);
                const bool nameMatch = invoicematch::isNameMatch(order, customerName);
                QList<LinkRowBadge> badges;
                if (nameMatch)
                    badges.append({ texts::clientMatch(l10n), argb(fixedcolors::kForest) });
                // For an invoice of 100.00, an order of 95.01 is 499 cents off, and 499 * 20 =
                // 9980 is below 10000, so it gets the badge; at 95.00 the product is 10000 and it
                // does not.
                if (invoicematch::isAmountClose(order, invoiceTotal))
                    badges.append({ texts::amountMatch(l10n), argb(fixedcolors::kBlue500) });
                QStringList subtitle;
                if (order.number && !order.number->isEmpty())
                    subtitle << u"#"_s + *order.number;
                subtitle << formats.money(order.total) << getLabel(order.paymentStatus, l10n);
                // The order's own name is added only beside a different title: with the lead "Ann
                // Lee" as title, an order named "Kitchen" shows both, while a title that is
                // already "Kitchen" is not repeated.
                if (named && order.name && !order.name->isEmpty() && *order.name != title)
                    subtitle << *order.name;
                const bool linked = order.quickbooksId && !order.quickbooksId->isEmpty();
                return LinkRow { .title = title,
                    .subtitle = subtitle.join(u" • "_s),
                    .leadingIcon = nameMatch ? u"check"_s : u"receipt"_s,
                    .leadingMatched = nameMatch,
                    .badges = badges,
                    .chip = linked ? u"QB #"_s + *order.quickbooksId : QString(),
                    .enabled = !linked };
            },
        .matches =
            [&searched](int index, const QString &query) {
                for (const QString &text : searched[index]) {
                    if (text.contains(query))
                        return true;
                }
                return false;
            },
        .empty = { .icon = u"search_off"_s,
            .title = texts::quickbooksNoItemsFound(l10n),
            .iconSize = theme.spacing.xxl + theme.spacing.lg },
        .belowHeader = invoiceLine(shownCustomer.isEmpty() ? texts::unknown(l10n) : shownCustomer,
            formats.money(invoiceTotal)),
        .createLabel = texts::createOrderFromInvoice(l10n) };
    // The orders get a little more of the window than the other pick sheets' records.
    const LinkChoice choice = pickInLinkSheet(context, std::move(content), 0.75);
    // At most one of the two is set, as the sheet takes only the first choice made; closing it
    // leaves both unset.
    InvoiceOrderChoice result;
    result.createOrder = choice.create;
    if (choice.row)
        result.order = orders.at(*choice.row);
    return result;
}
