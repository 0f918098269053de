/*
 * Builds cards of the order page from an order, the page's formats and a set of callbacks. Each
 * card builder fills a column in a body widget and wraps it in a named SectionCard, returned
 * without a parent for the caller to place. Nothing is kept between calls, so a changed order
 * needs newly built cards. Clicks are passed to the callbacks, and the order itself is only read.
 * The small helpers at the top keep money lines, dividers and status colours alike across the
 * cards.
 */
#include "presentation/features/orders/order_page/order_page_cards.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/billing_labels.h"
#include "data/labels/order_labels.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "document_figures/document_figures.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/orders/order_payment_tile.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/images/tinted_icon.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/orders/order_page/order_page_formats.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/list_tile.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMoneyLineGap = 4;
constexpr int kHeaderDividerHeight = 24;
constexpr int kPaymentStatusIconSize = 20;
constexpr int kDueDateIconSize = 16;
constexpr int kListLineIconSize = 24;
constexpr int kSourceQuoteIconSize = 24;
constexpr qreal kStatusWash = 0.1;

// Works on its own copy of the colour, so the caller can use the full tone for the text and this
// one behind it. The alpha is replaced, not multiplied: a half-transparent colour also comes out
// at 0.1.
QColor washOf(QColor color)
{
    color.setAlphaF(kStatusWash);
    return color;
}

// The fixed height makes the divider take 24 pixels of the column, which sets the groups above and
// below it apart.
ui::Divider *gapDivider()
{
    auto *divider = new ui::Divider(Qt::Horizontal);
    divider->setFixedHeight(kHeaderDividerHeight);
    return divider;
}

// fromRgba keeps the alpha of the value; the plain QColor constructor for a QRgb would ignore it.
QColor cardTone(QRgb rgb)
{
    return QColor::fromRgba(rgb);
}

// Hands the same label back, so that a label can be made, named and placed in one expression.
QLabel *orderLabelNamed(QLabel *label, const char *name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// One line of the money figures: the label at the left, the amount at the right; an
// emphasised line is in the title style, its label semi-bold and its amount bold.
QHBoxLayout *moneyLine(const QString &label, const QString &value, const char *name,
    std::optional<QColor> accent = std::nullopt, bool strong = false)
{
    const ui::TextTheme &text = ui::theme().text;
    QHBoxLayout *line = ui::row(nullptr, ui::theme().spacing.sm);
    line->setContentsMargins(0, kMoneyLineGap, 0, kMoneyLineGap);
    // The label takes all the spare width, which pushes the amount to the right edge and lines up
    // the amounts of successive lines.
    line->addWidget(
        styledLabel(label, strong ? text.titleMedium.withWeight(600) : text.bodyMedium), 1);
    // The object name goes on the amount, not on the label or the line, so a lookup by name finds
    // the figure itself.
    QLabel *amount = orderLabelNamed(
        styledLabel(value, strong ? text.titleMedium.withWeight(700) : text.bodyMedium), name);
    // The accent colours the amount alone; the label keeps its usual colour.
    if (accent)
        keepAccentText(amount, *accent);
    line->addWidget(amount);
    return line;
}

// The information card's project line: the folder, the title over the code's badge and the word
// "Project"; a click opens the project.
QWidget *projectLine(
    const Project &project, const AppLocalizations &l10n, const std::function<void()> &open)
{
    auto *line = new ClickableRow(open);
    line->setObjectName(u"orderInfoProject"_s);
    // Laid out as the card's other lines are: the list tile's padding, icon and gap.
    QHBoxLayout *row = ui::row(line, ui::theme().spacing.lg);
    row->setContentsMargins(ui::theme().components.listTile.padding);
    row->addWidget(IconView::themed(
        u"folder"_s, kListLineIconSize, [] { return ui::theme().colors.onSurfaceVariant; }));
    QVBoxLayout *lines = ui::column(nullptr, ui::theme().spacing.xs);
    // A project without a title gets an empty label here, and the line still shows the word
    // "Project" under it.
    QLabel *title = orderLabelNamed(
        styledLabel(project.title.value_or(QString()), ui::theme().text.bodyLarge),
        "orderInfoProjectTitle");
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    lines->addWidget(title);
    QHBoxLayout *subtitle = ui::row(nullptr, ui::theme().spacing.xs);
    // The code must be both present and non-empty, otherwise an empty badge would stand before the
    // word.
    if (project.code && !project.code->isEmpty())
        subtitle->addWidget(new ProjectCodeBadge(*project.code));
    QLabel *word = styledLabel(texts::project(l10n), ui::theme().text.bodyMedium);
    keepMutedText(word);
    subtitle->addWidget(word);
    subtitle->addStretch(1);
    lines->addLayout(subtitle);
    row->addLayout(lines, 1);
    return line;
}

} // namespace

// Puts the name and status on top, the salesperson below if there is one, and the payment status
// under a divider. The QuickBooks callback must be set whenever the chip can appear, because the
// click calls it without a test.
QWidget *orderHeaderCard(const Order &order, const AppLocalizations &l10n, bool quickBooksConnected,
    const std::function<void()> &explainQuickBooks)
{
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.xs);
    QHBoxLayout *top = ui::row(nullptr, ui::theme().spacing.sm);
    QLabel *title = orderLabelNamed(
        styledLabel(orderDisplayName(order, l10n), ui::theme().text.titleLarge.withWeight(700)),
        "orderTitle");
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    top->addWidget(title, 1);
    // One colour serves the badge twice: in full for the text and as a wash for the background.
    const QColor statusColor = QColor::fromRgba(orderStatusColor(order.status));
    auto *status = new StatusBadge({ .label = getLabel(order.status, l10n),
        .size = BadgeSize::large,
        .backgroundColor = washOf(statusColor),
        .foregroundColor = statusColor });
    status->setObjectName(u"orderStatus"_s);
    top->addWidget(status, 0, Qt::AlignTop);
    column->addLayout(top);
    if (order.salesperson && !order.salesperson->isEmpty()) {
        auto *seller = new ui::Chip(*order.salesperson);
        seller->setObjectName(u"orderSalespersonChip"_s);
        seller->setIconName(u"person"_s);
        // The chip only names the salesperson and has no click handler here, so it is kept out of
        // the keyboard's focus order.
        seller->setFocusPolicy(Qt::NoFocus);
        column->addWidget(seller, 0, Qt::AlignLeft);
    }
    column->addWidget(gapDivider());
    QHBoxLayout *line = ui::row(nullptr, ui::theme().spacing.sm);
    // The icon and the text beside it share this colour, so both follow the payment status
    // together.
    const QColor paymentColor = QColor::fromRgba(orderPaymentStatusColor(order.paymentStatus));
    auto *paymentIcon = new QLabel;
    paymentIcon->setObjectName(u"orderPaymentIcon"_s);
    keepAccentIcon(paymentIcon, orderPaymentStatusIcon(order.paymentStatus), kPaymentStatusIconSize,
        paymentColor);
    line->addWidget(paymentIcon);
    QLabel *paid = orderLabelNamed(styledLabel(getLabel(order.paymentStatus, l10n),
                                       ui::theme().text.bodyLarge.withWeight(600)),
        "orderPaymentStatus");
    keepAccentText(paid, paymentColor);
    line->addWidget(paid);
    line->addStretch(1);
    // Both conditions are needed: a live connection with the order's own status at Disabled shows
    // no chip, and neither does a status left on the order once the connection is gone.
    if (quickBooksConnected && order.quickbooksStatus != QuickBooksStatus::Disabled) {
        auto *chip = new ui::Button(u"QB"_s, ui::Button::Variant::Text);
        chip->setObjectName(u"orderQuickBooksChip"_s);
        chip->setIconName(u"cloud"_s);
        chip->setContentColor(
            readableAccent(QColor::fromRgba(quickBooksStatusColor(order.quickbooksStatus))));
        // The chip is also the context of the connection, so the stored copy of the callback goes
        // away with it.
        QObject::connect(chip, &ui::Button::clicked, chip, explainQuickBooks);
        line->addWidget(chip);
    }
    column->addLayout(line);
    auto *card = new SectionCard({ .child = body });
    card->setObjectName(u"orderHeaderCard"_s);
    return card;
}

// Lists the figures in the order they add up: subtotal, discount, taxes, total, then what was paid
// and what is left. The due date closes the card. An empty `editDueDate` leaves out the calendar
// button.
QWidget *orderFinancialCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void()> &editDueDate)
{
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, 0);
    const QColor green = cardTone(fixedcolors::kGreen500);
    // The backend's own figures, shown as they come, but for the subtotal: the backend keeps it
    // after the discount, which is shown under it taken off, so it is shown before.
    const double beforeDiscount = documentfigures::fromCents(
        documentfigures::toCents(order.subtotal) + documentfigures::toCents(order.discountAmount));
    // With a stored subtotal of 90.00 and a discount of 10.00, the sum is 9000 + 1000 = 10000
    // cents. The card shows 100.00 here and "- 10.00" on the next line. Adding in cents keeps
    // stray binary fractions out of the sum.
    column->addLayout(
        moneyLine(texts::subtotal(l10n), formats.amount(beforeDiscount), "orderSubtotal"));
    // A discount of zero has no line. The minus sign is added only while money is shown; otherwise
    // the line holds just what the formats give for the amount.
    if (order.discountAmount > 0)
        column->addLayout(moneyLine(texts::discount(l10n),
            formats.showMoney ? u"- "_s + formats.amount(order.discountAmount)
                              : formats.amount(order.discountAmount),
            "orderDiscount", green));
    if (order.tax > 0)
        column->addLayout(moneyLine(texts::taxes(l10n), formats.amount(order.tax), "orderTax"));
    column->addWidget(new ui::Divider(Qt::Horizontal));
    // The total takes no accent, but nullopt has to be written out to reach the last argument,
    // which makes the line emphasised.
    column->addLayout(moneyLine(
        texts::total(l10n), formats.amount(order.total), "orderTotal", std::nullopt, true));
    column->addSpacing(ui::theme().spacing.sm);
    column->addLayout(moneyLine(
        texts::paymentStatusPaid(l10n), formats.amount(order.amountPaid), "orderPaid", green));
    // More paid than the order costs is the client's credit, said as such.
    const documentfigures::Settlement settled = documentfigures::settlementOf(
        documentfigures::toCents(order.total), documentfigures::toCents(order.amountPaid));
    // The credit is worked out here from the total and the amount paid: an order of 100.00 with
    // 120.00 paid shows a credit of 20.00. An order paid exactly, or not yet in full, has no such
    // line.
    if (settled.credit > 0)
        column->addLayout(moneyLine(texts::orderClientCredit(l10n),
            formats.amount(documentfigures::fromCents(settled.credit)), "orderCredit",
            cardTone(fixedcolors::kOrange500)));
    // The balance is the order's own field and is not derived from the lines above. It is orange
    // while something is owed and green at zero or below.
    column->addLayout(moneyLine(texts::balanceDue(l10n), formats.amount(order.balanceDue),
        "orderBalance", order.balanceDue > 0 ? cardTone(fixedcolors::kOrange500) : green, true));
    column->addSpacing(ui::theme().spacing.sm);
    auto *due = new ClickableRow(editDueDate);
    due->setObjectName(u"orderDueDateLine"_s);
    QHBoxLayout *dueLine = ui::row(due, ui::theme().spacing.sm);
    dueLine->addWidget(IconView::themed(
        u"calendar_today"_s, kDueDateIconSize, [] { return ui::theme().colors.onSurfaceVariant; }));
    // Without a due date the line shows the bare label, so the row stays in place for setting one.
    dueLine->addWidget(
        orderLabelNamed(styledLabel(order.paymentDueDate ? texts::dueDateWithValue(
                                        l10n, formats.numericDate(*order.paymentDueDate))
                                                         : texts::dueDateLabel(l10n),
                            ui::theme().text.bodyMedium),
            "orderDueDate"),
        1);
    // The button calls the same function as the row around it and is made only when there is a
    // function to call.
    if (editDueDate) {
        auto *edit = new ui::IconButton(u"edit_calendar"_s);
        edit->setObjectName(u"orderEditDueDate"_s);
        edit->setToolTip(texts::editDueDate(l10n));
        QObject::connect(edit, &ui::IconButton::clicked, edit, editDueDate);
        dueLine->addWidget(edit);
    }
    column->addWidget(due);
    auto *card = new SectionCard({ .child = body,
        .title = texts::financialSummary(l10n),
        .icon = u"account_balance_wallet"_s });
    card->setObjectName(u"orderFinancialCard"_s);
    return card;
}

// Gives null when there is nothing to show, so the caller must test the result before placing it.
QWidget *orderInformationCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void()> &openProject)
{
    // The sale date is not among the fields that call for the card; it is shown only beside one of
    // these four.
    if (!order.project && !order.salesperson && !order.creator && !order.createdAt)
        return nullptr;
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, 0);
    // The lambda captures the column pointer by value and adds each line as it is made, so the
    // order of the calls below is the order on the card.
    const auto addLine = [column](const char *name, const QString &icon, const QString &title,
                             const QString &subtitle) {
        auto *line = new ui::ListTile(title, subtitle);
        line->setObjectName(QString::fromLatin1(name));
        line->setLeadingIcon(icon);
        line->setSubtitleLines(2);
        column->addWidget(line);
        return line;
    };
    if (order.project)
        column->addWidget(projectLine(*order.project, l10n, openProject));
    if (order.salesperson)
        addLine("orderInfoSeller", u"person"_s, *order.salesperson, texts::seller(l10n));
    if (order.saleDate)
        addLine("orderInfoSaleDate", u"event"_s, formats.numericDate(*order.saleDate),
            texts::saleDate(l10n));
    // Either field is enough for the line. With only a date, the title is a dash and the subtitle
    // holds the label and the date; with only a creator, the subtitle is the label alone.
    if (order.creator || order.createdAt) {
        QString created = texts::createdAt(l10n);
        if (order.createdAt)
            created += u' ' + formats.dateTime(*order.createdAt);
        addLine("orderInfoCreated", u"person_add"_s,
            order.creator ? order.creator->name : u"\u2014"_s, created);
    }
    auto *card
        = new SectionCard({ .child = body, .title = texts::information(l10n), .icon = u"info"_s });
    card->setObjectName(u"orderInformationCard"_s);
    return card;
}

// Pairs a status with its label and colour. The comparison is exact and minds case, so "Draft"
// would not match "draft" and would be shown as it came.
SourceQuoteStatus sourceQuoteStatus(const QString &status, const AppLocalizations &l10n)
{
    struct Known {
        QStringView name;
        QString (*label)(const AppLocalizations &);
    };
    // The table is built once and outlives the call, so it holds functions and not finished texts:
    // the label is made on each call in the language passed in. The names are views of string
    // literals, which live as long as the program.
    static const Known known[] = {
        { u"draft", texts::statusDraft },
        { u"sent", texts::statusSent },
        { u"accepted", texts::statusAccepted },
        { u"rejected", texts::statusRejected },
        { u"expired", texts::statusExpired },
    };
    // The colour is looked up before the search, because a status missing from the table needs one
    // too.
    const QColor color = QColor::fromRgba(QuoteStatusX::colorOf(status));
    for (const Known &entry : known) {
        if (status == entry.name)
            return { entry.label(l10n), color };
    }
    // A status the page has no name for ("superseded") is shown as it came.
    return { status, color };
}

// The whole body is one clickable row that opens the quote, so the parts inside it need no
// handlers of their own.
QWidget *orderSourceQuoteCard(const QuoteSummary &quote, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void()> &open)
{
    // Worked out once, so the icon and the status pill show the same colour.
    const SourceQuoteStatus status = sourceQuoteStatus(quote.status, l10n);
    auto *body = new ClickableRow(open);
    body->setObjectName(u"orderSourceQuote"_s);
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.xs);
    QHBoxLayout *header = ui::row(nullptr, ui::theme().spacing.md);
    header->addWidget(new TintedIcon(u"request_quote"_s, status.color, kSourceQuoteIconSize));
    QVBoxLayout *names = ui::column(nullptr, 0);
    names->addWidget(
        styledLabel(texts::sourceQuote(l10n), ui::theme().text.titleSmall.withWeight(600)));
    // A quote without a number is named by its id, so the line is never a lone "#".
    QLabel *number = orderLabelNamed(
        styledLabel(u"#"_s + quote.number.value_or(quote.id), ui::theme().text.bodyMedium),
        "orderSourceQuoteNumber");
    keepMutedText(number);
    names->addWidget(number);
    header->addLayout(names, 1);
    auto *pill = new StatusBadge({ .label = status.label,
        .size = BadgeSize::small,
        .backgroundColor = washOf(status.color),
        .foregroundColor = status.color });
    pill->setObjectName(u"orderSourceQuoteStatus"_s);
    header->addWidget(pill, 0, Qt::AlignVCenter);
    column->addLayout(header);
    column->addWidget(gapDivider());
    // The quote's total is written out in its own currency, whatever the money switch.
    QHBoxLayout *total = ui::row(nullptr, ui::theme().spacing.sm);
    total->addWidget(styledLabel(u"Total"_s, ui::theme().text.bodyMedium), 1);
    // The currency code is put in capitals before it is passed on: "cad" becomes "CAD".
    QLabel *amount
        = orderLabelNamed(styledLabel(formats.amountIn(quote.currency.toUpper(), quote.total),
                              ui::theme().text.titleMedium.withWeight(700)),
            "orderSourceQuoteTotal");
    keepAccentText(amount, ui::theme().colors.primary);
    total->addWidget(amount);
    column->addLayout(total);
    // The line depends on the acceptance date and not on the status, so it is also shown for a
    // status other than "accepted" when the date is there.
    if (quote.acceptedAt) {
        QHBoxLayout *accepted = ui::row(nullptr, ui::theme().spacing.xs);
        auto *check = new QLabel;
        keepAccentIcon(
            check, u"check_circle"_s, kDueDateIconSize, cardTone(fixedcolors::kGreen500));
        accepted->addWidget(check);
        QLabel *when = orderLabelNamed(
            styledLabel(texts::acceptedOn(l10n) + u' ' + formats.monthDay(*quote.acceptedAt),
                ui::theme().text.bodySmall),
            "orderSourceQuoteAccepted");
        keepAccentText(when, cardTone(fixedcolors::kGreen500));
        accepted->addWidget(when, 1);
        column->addLayout(accepted);
    }
    // This looks like a link but is only an icon and a label; the click is taken by the row around
    // it.
    QHBoxLayout *view = ui::row(nullptr, ui::theme().spacing.xs);
    auto *arrow = new QLabel;
    keepAccentIcon(arrow, u"arrow_forward"_s, kDueDateIconSize, ui::theme().colors.primary);
    view->addWidget(arrow);
    QLabel *viewText = styledLabel(texts::viewQuote(l10n), ui::theme().text.labelLarge);
    keepAccentText(viewText, ui::theme().colors.primary);
    view->addWidget(viewText, 1);
    column->addLayout(view);
    auto *card = new SectionCard({ .child = body });
    card->setObjectName(u"orderSourceQuoteCard"_s);
    return card;
}

// Lists the order's invoices, each opening by its id, with the button that generates one below
// them. `generate` and `openInvoice` are called without a test, so both must be set.
QWidget *orderInvoicesCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void(const QString &)> &openInvoice,
    const std::function<void()> &generate)
{
    const QList<Invoice> invoices = order.relatedInvoices();
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.sm);
    if (invoices.isEmpty()) {
        QLabel *none
            = orderLabelNamed(styledLabel(texts::noInvoicesYet(l10n), ui::theme().text.bodyMedium),
                "orderNoInvoices");
        keepMutedText(none);
        column->addWidget(none, 0, Qt::AlignHCenter);
    }
    for (const Invoice &invoice : invoices) {
        // The handler runs long after the loop has ended, so it holds its own copies of the
        // callback and the id; a reference to the loop's invoice would be left dangling.
        auto *item = new ClickableRow([openInvoice, id = invoice.id] { openInvoice(id); });
        item->setObjectName(u"orderInvoiceItem"_s);
        QHBoxLayout *line = ui::row(item, ui::theme().spacing.sm);
        // An invoice with an empty number is listed by its id.
        line->addWidget(
            styledLabel(
                u"#"_s + (invoice.invoiceNumber.isEmpty() ? invoice.id : invoice.invoiceNumber),
                ui::theme().text.bodyMedium),
            1);
        QLabel *status
            = styledLabel(invoiceStatusLabel(invoice.status, l10n), ui::theme().text.labelMedium);
        keepAccentText(status, QColor::fromRgba(invoiceStatusColor(invoice.status)));
        line->addWidget(status);
        QLabel *total = styledLabel(formats.amount(invoice.total), ui::theme().text.titleSmall);
        keepAccentText(total, ui::theme().colors.primary);
        line->addWidget(total);
        column->addWidget(item);
    }
    // Without invoices the button is there in any case, filled, and disabled if the order does not
    // allow one. With invoices it is outlined and appears only if another may be made. With
    // invoices and no right to more, there is no button.
    if (order.canCreateInvoice() || invoices.isEmpty()) {
        auto *make = new ui::Button(texts::generateInvoice(l10n),
            invoices.isEmpty() ? ui::Button::Variant::Filled : ui::Button::Variant::Outlined);
        make->setObjectName(u"orderGenerateInvoice"_s);
        make->setIconName(u"add"_s);
        make->setEnabled(order.canCreateInvoice());
        QObject::connect(make, &ui::Button::clicked, make, generate);
        column->addWidget(make);
    }
    // An empty list is put into words here; otherwise the subtitle counts the invoices listed.
    auto *card = new SectionCard({ .child = body,
        .title = texts::invoices(l10n),
        .subtitle = invoices.isEmpty() ? texts::noInvoiceGenerated(l10n)
                                       : texts::recordsCount(l10n, invoices.size()),
        .icon = u"receipt_long"_s });
    card->setObjectName(u"orderInvoicesCard"_s);
    return card;
}

// Shows the payments through OrderPaymentRows. `remove` is passed on as the hold action and
// `changed` as the step after opening.
QWidget *orderPaymentsCard(const Order &order, const OrderPageFormats &formats,
    const AppLocalizations &l10n, const std::function<void(const PaymentRecord &)> &remove,
    const std::function<void()> &changed)
{
    // An order whose payments are absent is treated like one with an empty list: both show the
    // text for no payments and a count of zero.
    const QList<PaymentRecord> payments = order.payments.value_or(QList<PaymentRecord>());
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, ui::theme().spacing.sm);
    if (payments.isEmpty()) {
        QLabel *none = orderLabelNamed(
            styledLabel(texts::noPaymentsRegistered(l10n), ui::theme().text.bodyMedium),
            "orderNoPayments");
        keepMutedText(none);
        column->addWidget(none, 0, Qt::AlignHCenter);
    }
    if (!payments.isEmpty()) {
        // The rows keep these functions beyond this call, so the formats are captured by copy and
        // not by reference to the parameter.
        column->addWidget(new OrderPaymentRows(payments,
            { .money = [formats](double value) { return formats.shownAmount(value); },
                .date = [formats](const QString &day) { return formats.dayText(day); },
                .showMoney = formats.showMoney,
                .onHold = remove,
                .afterOpen = changed },
            body));
    }
    auto *card = new SectionCard({ .child = body,
        .title = texts::paymentHistory(l10n),
        .subtitle = texts::recordsCount(l10n, payments.size()),
        .icon = u"payments"_s });
    card->setObjectName(u"orderPaymentsCard"_s);
    return card;
}
