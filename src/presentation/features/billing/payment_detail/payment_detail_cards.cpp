/*
 * Builds the cards of a payment's page: the header, the payment's details, its related records and
 * the gateway's details. Each public function reads the payment once and returns a new widget
 * without a parent, so the caller has to place it in a layout or otherwise own it. Nothing here
 * updates a card afterwards; a changed payment or theme needs the cards built again. The details
 * and gateway cards share paymentPageRow for their lines, and optional data that is absent leaves
 * its row out.
 */
#include "presentation/features/billing/payment_detail/payment_detail_cards.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_io.h"
#include "data/models/billing/payment.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/payments/payment_gateway_text.h"
#include "presentation/common/payments/payment_labels.h"
#include "presentation/common/payments/payment_status_look.h"
#include "presentation/common/projects/quickbooks_associate_project_button.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/images/app_image.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <nlohmann/json.hpp>

#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace paymentdetailcards {
namespace {

// An upper limit for captions, not their usual width; shorter captions stay narrower.
constexpr int kLabelWidth = 160;
constexpr int kRowIcon = 18;
constexpr int kMethodIcon = 28;
constexpr int kMethodPadding = 14;
constexpr int kCheckPhotoHeight = 200;

// Null and empty are treated alike, so callers may dereference the optional after a true answer.
// Text made of spaces counts as filled.
bool filled(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// The icon is drawn into a pixmap with the colour the theme has now, so it keeps that colour if
// the theme changes later.
QLabel *iconLabel(const QString &name, int size)
{
    auto *icon = new QLabel;
    icon->setPixmap(ui::icon(name, ui::theme().colors.onSurfaceVariant, size).pixmap(size, size));
    icon->setFixedSize(size, size);
    return icon;
}

// `name` becomes the object name by which the card can be found; `title` is the text the user
// sees.
QWidget *card(const QString &title, QWidget *body, const QString &name, QWidget *trailing = nullptr)
{
    auto *section = new SectionCard({ .child = body, .title = title, .trailing = trailing });
    section->setObjectName(name);
    return section;
}

QWidget *column(QList<QWidget *> children)
{
    auto *body = new QWidget;
    ui::column(body, ui::theme().spacing.sm, children);
    return body;
}

// One kind of record a payment can point to: its key in the related JSON, and how its button looks
// and where it leads. The label is a function rather than a text because the table is static,
// while the language is known only when a card is built.
struct RelatedKind {
    const char *key;
    QString icon;
    QString (*label)(const AppLocalizations &);
    RouteId route;
};

} // namespace
} // namespace paymentdetailcards

// Matches parts of the name without regard to case, and the first match wins, so the order of the
// tests matters. "Wire transfer" gets the bank icon because transfer is tested before wire,
// "cashier's check" gets the check icon because check is tested before cash, and "card refund"
// stays a card. Empty or unknown methods get the general payment icon.
QString paymentPageMethodIcon(const QString &method)
{
    const QString lower = method.toLower();
    if (lower.contains(u"card") || lower.contains(u"credit"))
        return u"credit_card"_s;
    if (lower.contains(u"check"))
        return u"check_circle"_s;
    if (lower.contains(u"cash"))
        return u"payments"_s;
    if (lower.contains(u"transfer") || lower.contains(u"ach"))
        return u"account_balance"_s;
    if (lower.contains(u"wire"))
        return u"electrical_services"_s;
    if (lower.contains(u"refund"))
        return u"undo"_s;
    return u"payment"_s;
}

// Lays out icon, caption and value in one line, the value right-aligned and taking all the width
// the other two leave.
QWidget *paymentPageRow(
    const QString &icon, const QString &label, const QString &value, bool monospace)
{
    using namespace paymentdetailcards;
    auto *row = new QWidget;
    row->setObjectName(u"paymentPageRow"_s);
    auto *caption = new QLabel(label);
    // Plain text keeps QLabel from detecting markup and rendering it; the value below is treated
    // the same way, as it can come from payment data.
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    // A caption that asks for 90 pixels gets 90, and one that asks for 240 gets 160 and wraps. The
    // text and wrapping are set before this line because the size hint depends on them.
    caption->setFixedWidth(std::min(caption->sizeHint().width(), kLabelWidth));
    keepMutedText(caption);
    auto *shown = new QLabel(value);
    shown->setObjectName(u"paymentPageRowValue"_s);
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Lets the user select a value, such as a transaction id, and copy it.
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (monospace)
        shown->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QHBoxLayout *line
        = ui::row(row, ui::theme().spacing.sm, { iconLabel(icon, kRowIcon), caption });
    line->addWidget(shown, 1);
    return row;
}

// Stacks the method with its date, an optional button to associate a project, the amount with any
// surcharge, and the status. The status look is worked out once and colours the mark, the amount
// and the status pill, so the three agree.
QWidget *paymentHeaderCard(state::Scope &scope, const Payment &payment,
    const PaymentPageFormats &formats, const AppLocalizations &l10n)
{
    using namespace paymentdetailcards;
    const ui::Theme &theme = ui::theme();
    const PaymentStatusLook look = paymentStatusLook(payment.status, l10n);
    // A copy of the status look with only the icon exchanged: the mark shows the payment method in
    // the colour of the status, while `look` keeps its own icon for the pill.
    PaymentStatusLook method = look;
    method.iconName = paymentPageMethodIcon(payment.paymentMethod);
    auto *name = new QLabel(paymentMethodLabel(payment.paymentMethod, l10n));
    name->setObjectName(u"paymentPageMethod"_s);
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    QFont large = theme.font(theme.text.titleLarge);
    large.setWeight(QFont::DemiBold);
    name->setFont(large);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(theme.spacing.sm);
    nameRow->addWidget(name);
    if (payment.isDeposit) {
        QLabel *deposit = paymentStatusPill(
            { argb(fixedcolors::kBlue500), {}, texts::invoiceTypeDeposit(l10n) }, false);
        deposit->setObjectName(u"paymentPageDepositChip"_s);
        nameRow->addWidget(deposit);
    }
    // The stretch takes the spare width, which keeps the deposit chip next to the name instead of
    // at the far edge.
    nameRow->addStretch(1);
    auto *when = new QLabel(formats.when);
    when->setObjectName(u"paymentPageWhen"_s);
    keepMutedText(when);
    auto *titles = new QVBoxLayout;
    titles->addLayout(nameRow);
    titles->addWidget(when);
    auto *top = new QHBoxLayout;
    top->setSpacing(theme.spacing.md);
    top->addWidget(paymentStatusMark(method, kMethodIcon, kMethodPadding), 0, Qt::AlignTop);
    top->addLayout(titles, 1);

    auto *body = new QWidget;
    // Started without children because nested layouts, not just widgets, are added below; the
    // order of these calls is the order on screen.
    QVBoxLayout *layout = ui::column(body, theme.spacing.sm, {});
    layout->addLayout(top);
    // The client is checked too, since the button is given the dereferenced client id.
    if (payment.isQuickBooksOnly() && payment.clientId) {
        auto *associate = new QuickBooksAssociateProjectButton(
            scope, u"payment"_s, payment.id, *payment.clientId);
        associate->setObjectName(u"paymentPageAssociate"_s);
        layout->addWidget(associate, 0, Qt::AlignLeft);
    }
    layout->addWidget(new ui::Divider);
    // When amounts are hidden the formatter is not called at all, and the stars have the same
    // length for any sum.
    auto *amount = new QLabel(formats.showAmounts ? formats.money(payment.amount) : u"***"_s);
    amount->setObjectName(u"paymentPageAmount"_s);
    QFont bold = theme.font(theme.text.headlineSmall);
    bold.setBold(true);
    amount->setFont(bold);
    keepAccentText(amount, look.color);
    auto *amountRow = new QHBoxLayout;
    auto *amountLabel = new QLabel(texts::sortByAmount(l10n));
    keepMutedText(amountLabel);
    amountRow->addWidget(amountLabel, 1);
    amountRow->addWidget(amount);
    layout->addLayout(amountRow);
    // The surcharge comes on top of the amount: 100 with a surcharge of 3 reads as 3, then a total
    // charged of 103. The whole line is dropped when amounts are hidden, as either figure would
    // give the sum away.
    if (payment.surchargeAmount > 0 && formats.showAmounts) {
        auto *surcharge = new QLabel(texts::cardSurchargeLabel(l10n) + u": "_s
            + formats.money(payment.surchargeAmount) + u" · "_s + texts::totalChargedLabel(l10n)
            + u": "_s + formats.money(payment.amount + payment.surchargeAmount));
        surcharge->setObjectName(u"paymentPageSurcharge"_s);
        surcharge->setWordWrap(true);
        surcharge->setAlignment(Qt::AlignRight);
        surcharge->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(surcharge);
        layout->addWidget(surcharge);
    }
    auto *statusRow = new QHBoxLayout;
    auto *statusLabel = new QLabel(texts::status(l10n));
    keepMutedText(statusLabel);
    statusRow->addWidget(statusLabel, 1);
    statusRow->addWidget(paymentStatusPill(look, true));
    layout->addLayout(statusRow);
    auto *header = new SectionCard({ .child = body });
    header->setObjectName(u"paymentPageHeader"_s);
    return header;
}

// Adds a row for each detail that is filled, in the order reference, transaction, check photo,
// notes. A payment with none of them still gets the card, with its title and an empty body.
QWidget *paymentDetailsCard(const Payment &payment, const AppLocalizations &l10n)
{
    using namespace paymentdetailcards;
    QList<QWidget *> rows;
    if (filled(payment.referenceNumber))
        rows.append(paymentPageRow(
            u"confirmation_number"_s, texts::referenceNumber(l10n), *payment.referenceNumber));
    // The last argument asks for the fixed-width font, which makes a long id easier to compare
    // character by character.
    if (filled(payment.transactionId))
        rows.append(
            paymentPageRow(u"receipt"_s, texts::transactionId(l10n), *payment.transactionId, true));
    if (filled(payment.checkPhotoUrl)) {
        auto *caption = new QLabel(texts::checkPhoto(l10n));
        keepMutedText(caption);
        rows.append(caption);
        // The height is set and the aspect ratio kept, so a photo of any shape is shown whole
        // rather than cropped.
        auto *photo = new AppImage({ .imageUrl = *payment.checkPhotoUrl,
            .height = kCheckPhotoHeight,
            .fit = Qt::KeepAspectRatio,
            .borderRadius = 8 });
        photo->setObjectName(u"paymentPageCheckPhoto"_s);
        rows.append(photo);
    }
    if (filled(payment.notes)) {
        auto *heading = new QLabel(texts::notes(l10n));
        QFont font = ui::theme().font(ui::theme().text.labelLarge);
        font.setWeight(QFont::DemiBold);
        heading->setFont(font);
        auto *notes = new QLabel(*payment.notes);
        notes->setObjectName(u"paymentPageNotes"_s);
        // Notes are shown as written, so angle brackets in them appear as characters instead of
        // being read as tags.
        notes->setTextFormat(Qt::PlainText);
        notes->setWordWrap(true);
        auto *box = new SectionCard({ .child = column({ heading, notes }),
            .icon = u"sticky_note_2"_s,
            .backgroundColor = ui::theme().colors.surfaceContainerHighest });
        rows.append(box);
    }
    return card(texts::paymentDetails(l10n), column(rows), u"paymentPageDetails"_s);
}

// Offers one text button per record the payment is linked to, in the order of the table and not
// that of the JSON. For {"quote": {"id": 12, "label": null}} it adds a single quote button that
// shows a dash for the label and opens the quote detail route with id 12.
QWidget *relatedRecordsCard(const Payment &payment, const AppLocalizations &l10n,
    const std::function<void(const QString &location)> &open)
{
    using namespace paymentdetailcards;
    static const std::array<RelatedKind, 5> kKinds { {
        { "client", u"person"_s, texts::client, routeids::clientDetail },
        { "project", u"folder"_s, texts::project, routeids::projectDetail },
        { "quote", u"request_quote"_s, texts::quote, routeids::quoteDetail },
        { "order", u"shopping_bag"_s, texts::order, routeids::orderDetail },
        { "invoice", u"receipt_long"_s, texts::invoice, routeids::invoiceDetail },
    } };
    // The conditional yields a temporary, and binding it to this reference keeps it alive to the
    // end of the function; the pointers found below point into it. Without related data it is a
    // null value, which is no object, so no kind finds an entry.
    const Json &related = payment.related ? payment.related->json() : Json();
    QList<QWidget *> rows;
    for (const RelatedKind &kind : kKinds) {
        const Json *entry = related.is_object() ? jsonio::find(related, kind.key) : nullptr;
        const Json *id = entry && entry->is_object() ? jsonio::find(*entry, "id") : nullptr;
        // A record without an id has no page to open, so it gets no button. Past this point
        // `entry` is known to be an object, which the label lookup relies on.
        if (!id || id->is_null())
            continue;
        const Json *label = jsonio::find(*entry, "label");
        const QString shown = label && !label->is_null() ? jsonio::textForm(*label) : u"—"_s;
        auto *button
            = new ui::Button(kind.label(l10n) + u": "_s + shown, ui::Button::Variant::Text);
        button->setObjectName(u"paymentRelated_"_s + QString::fromLatin1(kind.key));
        button->setIconName(kind.icon);
        const QString location = locationOf(kind.route, { { u"id", jsonio::textForm(*id) } });
        // Both are captured by value: the click comes after this function has returned, when the
        // `open` reference and the loop's `location` may be gone.
        QObject::connect(
            button, &ui::Button::clicked, button, [open, location] { open(location); });
        rows.append(button);
    }
    return card(texts::relatedRecords(l10n), column(rows), u"paymentPageRelated"_s);
}

// Turns the gateway's stored response into rows, whose choice, order and font gatewayDetailRows
// decides. A payment without a response passes a null JSON value to it, and the card is built
// whatever number of rows comes back.
QWidget *gatewayDetailsCard(const Payment &payment, const AppLocalizations &l10n)
{
    using namespace paymentdetailcards;
    QList<QWidget *> rows;
    const Json response = payment.gatewayResponse ? payment.gatewayResponse->json() : Json();
    for (const GatewayDetailRow &row : gatewayDetailRows(response, l10n))
        rows.append(paymentPageRow(row.icon, row.label, row.value, row.monospace));
    // A missing gateway is looked up as an empty name, so the chip is created in that case too. It
    // goes to the card as its trailing widget, beside the rows rather than among them.
    auto *chip = new QLabel(gatewayDisplayName(payment.gateway.value_or(QString())));
    chip->setObjectName(u"paymentPageGatewayChip"_s);
    chip->setTextFormat(Qt::PlainText);
    return card(texts::transactionDetails(l10n), column(rows), u"paymentPageGateway"_s, chip);
}
