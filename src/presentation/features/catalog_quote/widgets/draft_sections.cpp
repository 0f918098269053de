/*
 * Shows a quote draft as editable sections: boxes, labor, extra lines, discount and tax. An edit
 * is not written to the widgets directly: the handlers emit changed() with what the draft's edit
 * returns, and show() is where `_draft` is replaced and the sections are drawn from it.
 * setLaborRates() makes the labor fields, which showAmounts() then fills by rate id. Since show()
 * may run while the user is typing, box rows are reused where nothing changed and the number
 * fields go through keepValue(), which leaves matching text alone.
 */
#include "presentation/features/catalog_quote/widgets/draft_sections.h"

#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/typed_amount.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/catalog_quote_screen.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/country_labels.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/layout_pricing/money_text.h"
#include "presentation/common/payments/tax/state_base_rate_offer.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/catalog_quote/draft/priced_boxes.h"
#include "presentation/features/catalog_quote/widgets/extra_line_dialog.h"

#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Writes a number the way a user would type it in this locale: 1234.5 becomes "1234,5" in German,
// without the group separator of "1.234,5". The shortest form adds no padding zeros, so 8.25 stays
// two decimals long. No value gives an empty text.
QString fieldDecimalText(const QLocale &locale, std::optional<double> value)
{
    if (!value)
        return {};
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(*value, 'f', QLocale::FloatingPointShortest);
}

// A row of a title, an optional muted subtitle and whatever the caller adds at its end.
QHBoxLayout *draftRow(QWidget *row, const QString &title, const QString &subtitle)
{
    const ui::Theme &theme = ui::theme();
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    // Box labels, modification and extra-line names are typed by users: never read as markup.
    auto *name = new QLabel(title, row);
    name->setTextFormat(Qt::PlainText);
    name->setObjectName(u"catalog-quote-row-title"_s);
    name->setFont(theme.font(theme.text.bodyMedium));
    texts->addWidget(name);
    if (!subtitle.isEmpty()) {
        auto *below = new QLabel(subtitle, row);
        below->setTextFormat(Qt::PlainText);
        below->setObjectName(u"catalog-quote-row-subtitle"_s);
        below->setFont(theme.font(theme.text.bodySmall));
        below->setWordWrap(true);
        keepMutedText(below);
        texts->addWidget(below);
    }
    // Returned so that the caller can append its buttons after the texts, which take the spare
    // width.
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, theme.spacing.xs, 0, theme.spacing.xs);
    layout->addLayout(texts, 1);
    return layout;
}

// A box's row: a click on it, beside its buttons, asks for the box's modifications.
class DraftItemRow : public QWidget {
public:
    DraftItemRow(std::function<void()> pressed, QWidget *parent)
        : QWidget(parent)
        , _pressed(std::move(pressed))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Accepting the left press makes this row receive the matching release. Other buttons are
        // ignored and go on to the parent.
        event->setAccepted(event->button() == Qt::LeftButton);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // The release counts only inside the row, so the user can back out of a click by dragging
        // away before letting go.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _pressed();
    }

private:
    std::function<void()> _pressed;
};

// Counts boxes, not rows: two items with quantities 2 and 3 make 5.
qint64 draftBoxCount(const layout::CatalogQuoteDraft &draft)
{
    qint64 count = 0;
    for (const layout::DraftItem &item : draft.items())
        count += item.qty;
    return count;
}

} // namespace

CatalogDraftSections::CatalogDraftSections(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _heading(plainTextLabel(this, "catalog-quote-cabinets", ui::theme().text.titleMedium))
    , _empty(plainTextLabel(this, "catalogQuoteEmpty", ui::theme().text.bodyMedium))
    , _items(new QWidget(this))
    , _labor(new QWidget(this))
    , _custom(new QWidget(this))
    , _discount(new ui::TextField(QString(), this))
    , _tax(new ui::TextField(QString(), this))
    , _noTaxRate(new QWidget(this))
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    setObjectName(u"catalog-quote-sections"_s);
    _items->setObjectName(u"catalog-quote-items"_s);
    _custom->setObjectName(u"catalog-quote-custom"_s);
    ui::column(_items, 0);
    ui::column(_labor, 0);
    ui::column(_custom, 0);
    keepMutedText(_empty);
    _empty->setText(texts::catalogQuoteEmpty(l10n));

    auto *extras = new QHBoxLayout;
    auto *extrasHeading
        = plainTextLabel(this, "catalog-quote-extras-heading", theme.text.titleSmall);
    extrasHeading->setText(texts::catalogQuoteExtras(l10n));
    extras->addWidget(extrasHeading, 1);
    auto *addExtra
        = new ui::Button(texts::catalogQuoteAddExtra(l10n), ui::Button::Variant::Text, this);
    addExtra->setObjectName(u"catalog-quote-add-extra"_s);
    addExtra->setIconName(u"add"_s);
    extras->addWidget(addExtra);
    // Extra lines are asked for in a dialog, so the click starts a task instead of waiting in the
    // handler. The guarded pointer is checked before the section is used.
    connect(addExtra, &ui::Button::clicked, this, [this] {
        runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
            if (self)
                co_await self->addExtra();
        });
    });

    _discount->setObjectName(u"discount"_s);
    _discount->setLabel(texts::catalogQuoteDiscountPercent(l10n));
    _tax->setObjectName(u"tax"_s);
    // "IVA %" where the company's country names its sales tax.
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    const std::optional<QString> taxName = company
        ? CompanyTaxL10n::companyTaxName(l10n, company->taxKind, countryCodeOf(company->country))
        : std::nullopt;
    _tax->setLabel(
        taxName ? texts::namedTaxPercent(l10n, *taxName) : texts::catalogQuoteTaxPercent(l10n));
    for (ui::TextField *field : { _discount, _tax })
        field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // A discount that is no number, or 0, clears the discount.
    connect(_discount, &ui::TextField::textChanged, this, [this](const QString &text) {
        emit changed(_draft.setDiscount(parseTypedAmount(text).value_or(0)));
    });
    // A tax that is no number leaves the draft's tax as it was.
    connect(_tax, &ui::TextField::textChanged, this, [this](const QString &text) {
        const std::optional<double> tax = parseTypedAmount(text);
        if (tax)
            emit changed(_draft.withTaxPercentage(*tax));
    });
    auto *amounts = new QHBoxLayout;
    amounts->setSpacing(theme.spacing.md);
    amounts->addWidget(_discount, 1);
    amounts->addWidget(_tax, 1);
    _noTaxRate->setObjectName(u"catalog-quote-no-tax"_s);
    ui::column(_noTaxRate, theme.spacing.sm);
    auto *setTaxRate
        = new ui::Button(texts::catalogQuoteNoTaxRate(l10n), ui::Button::Variant::Text, _noTaxRate);
    setTaxRate->setObjectName(u"catalog-quote-no-tax-rate"_s);
    setTaxRate->setIconName(u"percent"_s);
    connect(setTaxRate, &ui::Button::clicked, this, &CatalogDraftSections::taxRatesAsked);
    _noTaxRate->layout()->addWidget(setTaxRate);
    // Stays hidden until a pricing reports that it found no tax rate, see showNoTaxRate().
    _noTaxRate->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(theme.spacing.sm);
    layout->addWidget(_heading);
    layout->addWidget(_empty);
    layout->addWidget(_items);
    layout->addWidget(_labor);
    layout->addLayout(extras);
    layout->addWidget(_custom);
    layout->addLayout(amounts);
    layout->addWidget(_noTaxRate);
}

void CatalogDraftSections::setLaborRates(const QList<LaborRate> &rates)
{
    const AppLocalizations l10n = pageTexts(this);
    // Kept because showAmounts() goes through the rates to find the field that belongs to each.
    _rates = rates;
    deleteLayoutItems(_labor->layout());
    _labor->setVisible(!rates.isEmpty());
    if (rates.isEmpty())
        return;
    auto *heading
        = plainTextLabel(_labor, "catalog-quote-labor-heading", ui::theme().text.titleSmall);
    heading->setText(texts::catalogQuoteLabor(l10n));
    _labor->layout()->addWidget(heading);
    for (const LaborRate &rate : rates) {
        auto *field = new ui::TextField(rate.name + u" ("_s + rate.unit + u')', _labor);
        field->setObjectName(u"labor-"_s + rate.id);
        field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        // The handler copies `rate`, as the loop variable is gone when the user types. An empty
        // field or one that is no number sets the quantity to 0.
        connect(field, &ui::TextField::textChanged, this, [this, rate](const QString &text) {
            emit changed(_draft.setLabor(rate.id, rate.name, parseTypedAmount(text).value_or(0)));
        });
        _labor->layout()->addWidget(field);
    }
    // The new fields are empty, so they are filled from the draft already on show.
    showAmounts();
}

// Takes over the new state first and draws afterwards, because the helpers read the members and
// not the arguments. `_boxLines` has to be ready before showItems(), whose subtitles contain the
// prices.
void CatalogDraftSections::show(const layout::CatalogQuoteDraft &draft,
    const std::optional<CatalogPricing> &pricing, std::optional<double> clientDiscount)
{
    _draft = draft;
    _pricing = pricing;
    _clientDiscount = clientDiscount;
    // Cleared even without a pricing, so prices of the previous one do not stay beside the boxes.
    _boxLines.clear();
    if (_pricing) {
        // One id per item in the draft's order, repeated items included, since itemSubtitle()
        // looks up a box's priced line by the item's index.
        QList<QString> ids;
        for (const layout::DraftItem &item : draft.items())
            ids.append(item.catalogItemId);
        // The lines are held as pointers. The kept `_pricing` is passed, not the caller's
        // argument, which may not live beyond this call.
        _boxLines = pricedLinesOfBoxes(ids, *_pricing);
    }
    const AppLocalizations l10n = pageTexts(this);
    _heading->setText(texts::catalogQuoteCabinets(l10n) + u" · "_s
        + texts::catalogQuoteBoxes(l10n, draftBoxCount(draft)));
    _empty->setVisible(draft.items().isEmpty());
    showItems();
    showCustom();
    showAmounts();
}

// Joins the parts that exist, in a fixed order: area, hinge, modifications, price. An item with
// the area "Kitchen", a left hinge and one modification but no price gets three parts and two
// dots. The text is also part of the key in showItems(), so a change in one of these parts
// rebuilds the row.
QString CatalogDraftSections::itemSubtitle(qsizetype index) const
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::DraftItem &item = _draft.items().at(index);
    QStringList parts;
    if (item.areaName)
        parts.append(*item.areaName);
    if (item.hinge == u"L"_s)
        parts.append(texts::catalogQuoteHingeLeft(l10n));
    else if (item.hinge == u"R"_s)
        parts.append(texts::catalogQuoteHingeRight(l10n));
    else if (item.hinge == u"both"_s)
        parts.append(texts::catalogQuoteHingeBoth(l10n));
    else if (item.hinge)
        parts.append(*item.hinge);
    for (const layout::DraftMod &mod : item.mods)
        parts.append(mod.name);
    // There is no price when no pricing has come, when the index lies beyond the lines, or when
    // the box's entry is null.
    if (const PricedLine *line = index < _boxLines.size() ? _boxLines.at(index) : nullptr)
        parts.append(moneyText(this, line->total));
    return parts.join(u" · "_s);
}

// `_itemRows` and `_itemKeys` run parallel to the draft's items: entry i of both belongs to item
// i. The three steps below replace, append and drop rows, and each must change both lists
// together.
void CatalogDraftSections::showItems()
{
    const QList<layout::DraftItem> &items = _draft.items();
    QLayout *column = _items->layout();
    // Only the rows whose box changed are made again: an edit of one box of many redraws one.
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The key holds what a row displays, the SKU being in its tooltip. The control character
        // keeps neighbouring parts apart: without it, quantity 1 with SKU "2B" and quantity 12
        // with SKU "B" would both end in "12B". A new thing shown in itemRow() has to be added
        // here, or rows would go stale.
        const QString key = items.at(i).label + u'\x1f' + itemSubtitle(i) + u'\x1f'
            + QString::number(items.at(i).qty) + u'\x1f' + items.at(i).sku;
        if (i < _itemKeys.size() && _itemKeys.at(i) == key)
            continue;
        QWidget *row = itemRow(i);
        if (i < _itemRows.size()) {
            column->replaceWidget(_itemRows.at(i), row);
            // Deleted later rather than at once, because this can run inside the click of a button
            // on that very row.
            _itemRows.at(i)->deleteLater();
            _itemRows[i] = row;
            _itemKeys[i] = key;
        } else {
            column->addWidget(row);
            _itemRows.append(row);
            _itemKeys.append(key);
        }
    }
    // Surplus rows go from the end. When the first of three different boxes is removed, rows 0 and
    // 1 are rebuilt for the items that moved up and row 2 is dropped.
    while (_itemRows.size() > items.size()) {
        QWidget *gone = _itemRows.takeLast();
        _itemKeys.removeLast();
        column->removeWidget(gone);
        gone->deleteLater();
    }
}

QWidget *CatalogDraftSections::itemRow(qsizetype i)
{
    const ui::Theme &theme = ui::theme();
    const layout::DraftItem &item = _draft.items().at(i);
    // The handlers keep the index and not the item. That holds for a reused row too, since a row
    // stays at its position and is rebuilt when another box moves there.
    auto *row = new DraftItemRow([this, i] { emit modsAsked(i); }, _items);
    row->setObjectName(u"catalog-quote-item-"_s + QString::number(i));
    QHBoxLayout *layout = draftRow(row, item.label, itemSubtitle(i));
    auto *less = new ui::IconButton(u"remove"_s, ui::IconButton::Variant::Standard, row);
    less->setObjectName(u"catalog-quote-less"_s);
    auto *count = new QLabel(QString::number(item.qty), row);
    count->setObjectName(u"catalog-quote-qty"_s);
    count->setFont(theme.font(theme.text.titleMedium));
    auto *more = new ui::IconButton(u"add"_s, ui::IconButton::Variant::Standard, row);
    more->setObjectName(u"catalog-quote-more"_s);
    // The quantity is read when clicked: the row stays while other boxes change.
    connect(less, &ui::IconButton::clicked, this,
        [this, i] { emit changed(_draft.setItemQty(i, _draft.items().at(i).qty - 1)); });
    connect(more, &ui::IconButton::clicked, this,
        [this, i] { emit changed(_draft.setItemQty(i, _draft.items().at(i).qty + 1)); });
    auto *mods = new ui::IconButton(u"tune"_s, ui::IconButton::Variant::Standard, row);
    mods->setObjectName(u"catalog-quote-mods"_s);
    mods->setToolTip(texts::catalogQuoteModsTitle(pageTexts(this), item.sku));
    // Asks for the same as a click on the row, but as a visible button with a tooltip.
    connect(mods, &ui::IconButton::clicked, this, [this, i] { emit modsAsked(i); });
    layout->addWidget(mods);
    layout->addWidget(less);
    layout->addWidget(count);
    layout->addWidget(more);
    return row;
}

// Rebuilds the extra lines on each call, so the index held by a remove button matches the line's
// place in the draft just shown.
void CatalogDraftSections::showCustom()
{
    deleteLayoutItems(_custom->layout());
    const QList<layout::DraftCustom> &lines = _draft.custom();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const layout::DraftCustom &line = lines.at(i);
        auto *row = new QWidget(_custom);
        row->setObjectName(u"catalog-quote-extra-"_s + QString::number(i));
        // The amount is for the whole line: 3 pieces at 25 show 75.
        QHBoxLayout *layout = draftRow(row, line.name, moneyText(this, line.unitPrice * line.qty));
        auto *remove = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, row);
        remove->setObjectName(u"catalog-quote-extra-remove"_s);
        connect(remove, &ui::IconButton::clicked, this,
            [this, i] { emit changed(_draft.removeCustom(i)); });
        layout->addWidget(remove);
        _custom->layout()->addWidget(row);
    }
}

// Brings the number fields and their helper texts in line with the draft and the pricing. It is
// called from both show() and setLaborRates(), so it has to cope with either of them coming first.
void CatalogDraftSections::showAmounts()
{
    const AppLocalizations l10n = pageTexts(this);
    const bool percentage = _draft.discountType() == u"percentage"_s;
    // The field stands for a percentage, so a discount of another type leaves it empty instead of
    // showing its value as percent.
    keepValue(_discount, percentage ? _draft.discountValue() : std::nullopt);
    // Compares values, not where they came from: typing the client's own percentage by hand shows
    // the hint as well. The fuzzy comparison allows for rounding in the two doubles.
    const bool clientDefault = percentage && _clientDiscount && _draft.discountValue()
        && qFuzzyCompare(*_draft.discountValue(), *_clientDiscount);
    _discount->setHelperText(clientDefault ? texts::catalogQuoteClientDiscount(l10n) : QString());
    keepValue(_tax, _draft.taxPercentage());
    // The field stays empty while the company's rate applies; the rate appears only in the helper
    // text, so it is not mistaken for a tax set on this draft.
    const bool companyTax
        = !_draft.taxPercentage() && _pricing && _pricing->taxRateSource == u"company_default"_s;
    _tax->setHelperText(companyTax ? texts::catalogQuoteTaxDefault(l10n,
                            fieldDecimalText(QLocale(pageTexts(this).languageCode()),
                                _pricing->taxPercentage.value_or(0)))
                                   : QString());
    showNoTaxRate();
    for (const LaborRate &rate : _rates) {
        auto *field = _labor->findChild<ui::TextField *>(u"labor-"_s + rate.id);
        std::optional<double> qty;
        for (const layout::DraftLabor &line : _draft.labor()) {
            // The first labor line of a rate counts; a further one with the same id is passed
            // over. Without a line the value stays empty, which is not the same as 0.
            if (line.laborRateId == rate.id && !qty)
                qty = line.qty;
        }
        if (field)
            keepValue(field, qty);
    }
}

void CatalogDraftSections::showNoTaxRate()
{
    // Needs an answer from the pricing: before one has come, a draft without a tax does not yet
    // count as lacking a rate.
    const bool none = !_draft.taxPercentage() && _pricing && _pricing->taxRateSource == u"none"_s;
    _noTaxRate->setVisible(none);
    // The offer is asked of the backend the first time it could show.
    if (none && !_taxOffer) {
        _taxOffer = new StateBaseRateOffer(
            _scope, [this] { emit taxRateApplied(); }, _noTaxRate);
        // Made once and kept. It sits inside `_noTaxRate`, so it hides and returns together with
        // it.
        _noTaxRate->layout()->addWidget(_taxOffer);
    }
}

// Writes a draft value into a field without disturbing what the user is typing. Two checks come
// before the write: whether the value differs from the one last handled, and whether the text
// already means the same number.
void CatalogDraftSections::keepValue(ui::TextField *field, std::optional<double> value)
{
    // An unchanged value leaves the field alone even when its text differs. When the user empties
    // the tax field, the draft keeps its tax, and the old number does not jump back in.
    const auto shown = _shownValues.constFind(field);
    if (shown != _shownValues.cend() && *shown == value)
        return;
    // Noted before the text is compared, so that a value the user typed also counts as handled.
    _shownValues.insert(field, value);
    // "8.50" already reads as 8.5; writing it again would turn it into "8.5" and could move the
    // cursor.
    if (parseTypedAmount(field->text()) == value)
        return;
    // Without the blocker, setText() would set off the textChanged handler and report the draft's
    // own value as an edit by the user.
    const QSignalBlocker quiet(field);
    field->setText(fieldDecimalText(QLocale(pageTexts(this).languageCode()), value));
}

QCoro::Task<void> CatalogDraftSections::addExtra()
{
    QPointer self(this);
    std::optional<layout::DraftCustom> line = co_await ExtraLineDialog::ask(this);
    // The section may have gone while the dialog was open, and a dialog closed without a line
    // changes nothing.
    if (!self || !line)
        co_return;
    // `_draft` is read after the wait, so the line is added to the draft as it is now and not as
    // it was when the dialog opened.
    emit changed(_draft.addCustom(*line));
}
