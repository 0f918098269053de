/*
 * Builds the money summary of a quote once, in the constructor, by stacking rows from top to
 * bottom in the card's content layout, so the order of the calls is the order on screen. Amounts
 * pass through the one stored money format, which the option rows reuse. The card keeps no copy of
 * the quote, so a changed quote needs a new card. Rows, amounts and buttons carry object names,
 * and the discount row's name also decides the colour of its amount.
 */
#include "presentation/features/quotes/quote_page/lines/quote_totals_card.h"

#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_page/lines/quote_line_texts.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Changes only the weight of the label's default font. The label starts without a parent and gets
// one when a layout of the card takes it.
QLabel *boldLabel(const QString &text, int weight)
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setWeight(QFont::Weight(weight));
    label->setFont(font);
    return label;
}

QLabel *quoteOptionMutedLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

/// "2.5 sqft Quartz @ $40.00/sqft", or the label alone without a quantity.
QString optionLineText(const QuoteMaterialOptionLine &line, const QuoteMoneyFormat &money)
{
    // A quantity of zero or below counts as none, and the unit price is then dropped along with
    // it.
    if (!line.qty || *line.qty <= 0)
        return line.label;
    const QString unit = line.unit.value_or(QString());
    QString text
        = formatQuoteQty(*line.qty, money.decimalPoint()) + u" "_s + unit + u" "_s + line.label;
    // Without a unit price the text stops after the label, as in "2.5 sqft Quartz".
    if (line.unitPrice)
        text += u" @ "_s + money(*line.unitPrice) + u"/"_s + unit;
    return text;
}

} // namespace

QuoteTotalsCard::QuoteTotalsCard(const Quote &quote, QuoteMoneyFormat money, const QString &taxName,
    std::function<void()> onEditDiscount, QWidget *parent)
    : ui::Card(ui::Card::Variant::Filled, parent)
    , _money(std::move(money))
{
    setObjectName(u"quoteTotalsCard"_s);
    const AppLocalizations l10n = pageTexts(this);
    contentLayout()->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    // Formats through the member, because the parameter was already moved from in the initialiser
    // list.
    addRow(u"quoteSubtotal"_s, texts::subtotal(l10n), _money(quoteSubtotalBeforeDiscount(quote)));
    QWidget *discountRow = nullptr;
    // A discount of zero gets no row, and the pointer left null makes the code below offer adding
    // a discount instead of editing one. The amount is held as a positive number, so the minus
    // sign is put in front here.
    if (quote.discountAmount > 0) {
        discountRow = addRow(u"quoteDiscount"_s, quoteDiscountLabel(l10n, quote),
            u"-"_s + _money(quote.discountAmount));
    }
    // The button needs a callback, visible money and a quote without orders. Calling this before
    // the tax row is what puts the add button between the subtotal and the tax.
    if (onEditDiscount && _money.visible && quote.orders.isEmpty())
        addDiscountButton(discountRow != nullptr, discountRow, onEditDiscount);
    // This row is added even when the tax is zero. With tax-inclusive prices a fixed wording
    // replaces the company's tax name.
    addRow(
        u"quoteTax"_s, quote.taxInclusive ? texts::taxIncluded(l10n) : taxName, _money(quote.tax));
    contentLayout()->addWidget(new ui::Divider);
    // The total is laid out by hand because addRow makes plain labels, while here both sides are
    // bold and the amount takes the accent colour.
    auto *total = new QWidget;
    total->setObjectName(u"quoteTotal"_s);
    auto *row = new QHBoxLayout(total);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(boldLabel(texts::total(l10n), QFont::DemiBold), 1);
    auto *amount = boldLabel(_money(quote.total), QFont::Bold);
    amount->setObjectName(u"quoteTotalAmount"_s);
    keepAccentText(amount, ui::theme().colors.primary);
    row->addWidget(amount);
    contentLayout()->addWidget(total);
    // An accepted quote hides its alternatives even if it still holds some.
    if (!quote.materialOptions.isEmpty() && quote.status != QuoteStatus::Accepted)
        addMaterialOptions(quote);
}

// Does not call the base card's painting, so this translucent rounded rectangle is the whole
// background. The colour is read at each paint, so a changed theme shows at the next repaint.
void QuoteTotalsCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor tint = ui::theme().colors.primaryContainer;
    tint.setAlphaF(0.3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint);
    painter.drawRoundedRect(rect(), 12, 12);
}

// Returns the row so that the caller can add to it. The label sits at index 0 and takes the spare
// width, the amount at index 1, and addDiscountButton relies on that. The amount is named after
// the row, so "quoteTax" gives "quoteTaxAmount".
QWidget *QuoteTotalsCard::addRow(const QString &name, const QString &label, const QString &value)
{
    auto *line = new QWidget;
    line->setObjectName(name);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(label), 1);
    auto *amount = new QLabel(value);
    amount->setObjectName(name + u"Amount"_s);
    // The discount is recognised by its row name, so renaming the row would also lose the error
    // colour.
    if (name == u"quoteDiscount")
        keepTextColor(amount, [] { return ui::theme().colors.error; });
    row->addWidget(amount);
    contentLayout()->addWidget(line);
    return line;
}

// When `editing` is true, `discountRow` must be a row made by addRow; otherwise it is not touched
// and may be null.
void QuoteTotalsCard::addDiscountButton(
    bool editing, QWidget *discountRow, const std::function<void()> &edit)
{
    const AppLocalizations l10n = pageTexts(this);
    if (editing) {
        auto *button = new ui::IconButton(u"edit"_s);
        button->setObjectName(u"quoteEditDiscount"_s);
        button->setToolTip(texts::editDiscount(l10n));
        // The connection holds its own copy of the callback, so the reference passed in need not
        // outlive this call.
        connect(button, &ui::IconButton::clicked, this, edit);
        // Index 1 falls between the label and the amount, which moves to index 2.
        qobject_cast<QHBoxLayout *>(discountRow->layout())->insertWidget(1, button);
        return;
    }
    auto *button = new ui::Button(texts::addDiscount(l10n), ui::Button::Variant::Text);
    button->setObjectName(u"quoteAddDiscount"_s);
    button->setIconName(u"add"_s);
    connect(button, &ui::Button::clicked, this, edit);
    contentLayout()->addWidget(button, 0, Qt::AlignLeft);
}

void QuoteTotalsCard::addMaterialOptions(const Quote &quote)
{
    const AppLocalizations l10n = pageTexts(this);
    contentLayout()->addWidget(new ui::Divider);
    auto *heading = boldLabel(texts::alternativeMaterialOptions(l10n), QFont::DemiBold);
    // This replaces the whole font set by boldLabel, so the weight has to be given again.
    heading->setFont(ui::theme().font(ui::theme().text.labelMedium.withWeight(600)));
    keepMutedText(heading);
    contentLayout()->addWidget(heading);
    auto *hint = quoteOptionMutedLabel(texts::materialOptionsScopeHint(l10n));
    hint->setWordWrap(true);
    contentLayout()->addWidget(hint);
    contentLayout()->addSpacing(ui::theme().spacing.sm);
    // Options are listed under their area; a group with an empty area gets no heading.
    for (const QuoteMaterialOptionGroup &group :
        groupQuoteMaterialOptionsByArea(quote.materialOptions)) {
        if (!group.area.isEmpty())
            contentLayout()->addWidget(boldLabel(group.area, QFont::DemiBold));
        for (const QuoteMaterialOption &option : group.options)
            addOption(option, quote.total);
    }
}

void QuoteTotalsCard::addOption(const QuoteMaterialOption &option, double quoteTotal)
{
    auto *head = new QWidget;
    head->setObjectName(u"quoteMaterialOption"_s);
    auto *row = new QHBoxLayout(head);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new IconView(u"swap_horiz"_s, 16, ui::theme().colors.onSurfaceVariant));
    auto *name = new QLabel(option.name);
    // An explicit minimum overrides the label's own, which is its full text width, so a long name
    // gives way before the amounts do.
    name->setMinimumWidth(40);
    row->addWidget(name, 1);
    // The difference is measured against the quote's total and left out when there is none to
    // show.
    if (const auto difference = materialOptionDifference(option.total, quoteTotal)) {
        auto *delta = new QLabel(signedMoney(*difference, _money));
        delta->setObjectName(u"quoteMaterialOptionDifference"_s);
        keepMutedText(delta);
        row->addWidget(delta);
    }
    row->addWidget(boldLabel(_money(option.total), QFont::DemiBold));
    contentLayout()->addWidget(head);
    for (const QuoteMaterialOptionLine &line : option.lines) {
        auto *lineRow = new QHBoxLayout;
        // The left margin sets the lines in beneath their option's name row.
        lineRow->setContentsMargins(ui::theme().spacing.xl, 0, 0, 0);
        lineRow->addWidget(quoteOptionMutedLabel(optionLineText(line, _money)), 1);
        lineRow->addWidget(quoteOptionMutedLabel(_money(line.total)));
        contentLayout()->addLayout(lineRow);
    }
}
