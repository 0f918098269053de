/*
 * Edits the modifications of one box as rows of name and price text, and returns them as a new
 * list once the user is done. The rows are the working state: the item's modifications seed them,
 * the custom fields and the offered catalog items append to them, and the result is parsed from
 * them at the end. Adding or removing a row rebuilds the row widgets, which in turn rebuilds the
 * offers, since an offer is hidden while a row has its name. The catalog items arrive
 * asynchronously after construction, so the sheet is usable before they load and also if loading
 * fails.
 */
#include "presentation/features/catalog_quote/widgets/mods_sheet.h"

#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/numbers/typed_amount.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/catalog_quote_screen.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/layout_pricing/money_text.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kModPriceWidth = 104;
// This limits the accessories requested in the single search, before they are filtered down to
// modifications, so fewer than 200 offers may come out of a full page.
constexpr int kLineModsShown = 200;

// Zero becomes an empty text so that the field shows its "0.00" hint instead of a typed value;
// 12.5 becomes "12.50". An empty text counts as 0 again when the rows are read back.
QString modPriceText(double listPrice)
{
    return listPrice == 0 ? QString() : QString::number(listPrice, 'f', 2);
}

// The result is both the label of an offer and the name of the row it adds, and offers are matched
// to rows by this exact text. Sku "AB1" with description "Shelf" gives "AB1 Shelf". Changing the
// format would make modifications already stored under the old text be offered again.
QString modItemName(const CatalogItem &item)
{
    return item.description ? item.sku + u' ' + *item.description : item.sku;
}

// Only a JSON boolean true counts: a missing key, the string "true" or the number 1 all give
// false. The type is checked before the conversion because get<bool>() throws on other types.
bool isModification(const CatalogItem &item)
{
    if (!item.options || !item.options->json().is_object())
        return false;
    const auto flag = item.options->json().find("modification");
    return flag != item.options->json().end() && flag->is_boolean() && flag->get<bool>();
}

ui::TextField *modPriceField(const QString &label, QWidget *parent)
{
    auto *field = new ui::TextField(label, parent);
    field->setFixedWidth(kModPriceWidth);
    field->setPrefixText(u"$ "_s);
    field->setHint(u"0.00"_s);
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

} // namespace

// The item is read only during construction: its modifications are copied into the rows and its
// sku into the texts, so no reference to it is kept.
ModsSheet::ModsSheet(const layout::DraftItem &item, std::shared_ptr<LayoutPricingHolder> catalog,
    std::optional<QString> lineId, std::function<void(QWidget *)> report, QWidget *parent)
    : QWidget(parent)
    , _catalog(std::move(catalog))
    , _lineId(std::move(lineId))
    , _none(plainTextLabel(this, "mods-none", ui::theme().text.bodyMedium))
    , _rowsBox(new QWidget(this))
    , _lineBox(new QWidget(this))
    , _customName(nullptr)
    , _customPrice(nullptr)
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent ? parent : this);
    setObjectName(u"catalog-quote-mods"_s);
    for (const layout::DraftMod &mod : item.mods)
        _rows.append({ mod.name, modPriceText(mod.listPrice) });
    auto *title = plainTextLabel(this, "mods-title", theme.text.titleMedium);
    title->setText(texts::catalogQuoteModsTitle(l10n, item.sku));
    auto *hint = plainTextLabel(this, "mods-hint", theme.text.bodySmall);
    hint->setWordWrap(true);
    hint->setText(texts::catalogQuoteModsHint(l10n));
    keepMutedText(hint);
    _none->setText(texts::catalogQuoteModsNone(l10n));
    keepMutedText(_none);
    // Both boxes need their layouts before the first showRows() call below, which clears and fills
    // them through layout().
    for (QWidget *box : { _rowsBox, _lineBox }) {
        auto *column = new QVBoxLayout(box);
        column->setContentsMargins({});
        column->setSpacing(theme.spacing.xs);
    }
    auto *customHeading = plainTextLabel(this, "mods-custom-heading", theme.text.titleSmall);
    customHeading->setText(texts::catalogQuoteModsCustom(l10n));
    _customName = new ui::TextField(texts::catalogQuoteExtraName(l10n), this);
    _customName->setObjectName(u"mod-custom-name"_s);
    _customPrice = modPriceField(texts::catalogQuoteExtraPrice(l10n), this);
    _customPrice->setObjectName(u"mod-custom-price"_s);
    auto *add = new ui::IconButton(u"add_circle"_s, ui::IconButton::Variant::Standard, this);
    add->setObjectName(u"mod-custom-add"_s);
    add->setToolTip(texts::add(l10n));
    auto *custom = new QHBoxLayout;
    custom->addWidget(_customName, 1);
    custom->addWidget(_customPrice);
    custom->addWidget(add);
    auto *doneButton = new ui::Button(texts::done(l10n), ui::Button::Variant::Filled, this);
    doneButton->setObjectName(u"mods-done"_s);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(
        theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.lg);
    layout->setSpacing(theme.spacing.sm);
    auto *header = new QHBoxLayout;
    header->addWidget(title, 1);
    // An empty std::function tests false, so the flag button exists only when the caller passed a
    // handler.
    if (report) {
        auto *flag = new ui::IconButton(u"flag"_s, ui::IconButton::Variant::Standard, this);
        flag->setObjectName(u"mods-report-problem"_s);
        flag->setToolTip(texts::catReportItemTitle(l10n, item.sku));
        connect(flag, &ui::IconButton::clicked, this, [this, report] { report(this); });
        header->addWidget(flag);
    }
    layout->addLayout(header);
    layout->addWidget(hint);
    layout->addWidget(_none);
    layout->addWidget(_rowsBox);
    layout->addWidget(_lineBox);
    layout->addWidget(customHeading);
    layout->addLayout(custom);
    layout->addWidget(doneButton, 0, Qt::AlignRight);

    // A blank description adds nothing and keeps the typed price.
    connect(add, &ui::IconButton::clicked, this, [this] {
        const QString name = _customName->text().trimmed();
        if (name.isEmpty())
            return;
        // A price that does not parse is added as 0, which the new row shows as a blank field.
        addRow(name, parseTypedAmount(_customPrice->text()).value_or(0));
        _customName->setText(QString());
        _customPrice->setText(QString());
    });
    connect(doneButton, &ui::Button::clicked, this, &ModsSheet::done);
    showRows();
    // loadLineMods() dereferences the line id, so it may run only when there is one. Without it no
    // catalog items are loaded and the offers box stays hidden.
    if (_lineId)
        runForOwner(this, [self = QPointer(this)]() -> QCoro::Task<> {
            if (self)
                co_await self->loadLineMods();
        });
}

QCoro::Task<std::optional<QList<layout::DraftMod>>> ModsSheet::ask(QWidget *context,
    const layout::DraftItem &item, std::shared_ptr<LayoutPricingHolder> catalog,
    std::optional<QString> lineId, std::function<void(QWidget *)> report)
{
    auto *content = new ModsSheet(item, std::move(catalog), std::move(lineId), std::move(report));
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, 0, true);
    // The optional tells two outcomes apart: it stays empty when the sheet is dismissed, while an
    // empty list means the user finished with no modifications left. The list is copied out before
    // the sheet is accepted, so the result does not depend on the content widget after closing.
    auto result = std::make_shared<std::optional<QList<layout::DraftMod>>>();
    QPointer guard(sheet);
    connect(content, &ModsSheet::done, sheet, [result, guard, content] {
        *result = content->mods();
        if (guard)
            guard->accept();
    });
    sheet->open();
    co_await DialogClosed(sheet);
    co_return *result;
}

// Rows hold name then price, whereas DraftMod takes the price first. A price text of "12.50" gives
// 12.5; a blank one gives 0, and a parsed negative amount is raised to 0. Rows with equal names
// are all kept.
QList<layout::DraftMod> ModsSheet::mods() const
{
    QList<layout::DraftMod> mods;
    for (const auto &[name, price] : _rows)
        mods.append({ std::max(0.0, parseTypedAmount(price).value_or(0)), name });
    return mods;
}

QCoro::Task<void> ModsSheet::loadLineMods()
{
    QPointer self(this);
    try {
        auto searching = _catalog->searchItems(
            *_lineId, CatalogItemSearch { .kind = u"accessory"_s, .perPage = kLineModsShown });
        const QList<CatalogItem> items = co_await std::move(searching);
        // The sheet may have been destroyed while the search was pending, so members may be
        // touched only after this check.
        if (!self)
            co_return;
        for (const CatalogItem &item : items) {
            if (isModification(item))
                _lineMods.append(item);
        }
        // Refreshing just the offers leaves the price fields in place, so a user typing while the
        // search finishes keeps focus and cursor.
        showLineMods();
    } catch (...) {
        // Without the line's own modifications the sheet still takes custom ones.
        logIgnoredFailure(
            u"[CatalogQuote] loading the line's modifications"_s, std::current_exception());
    }
}

void ModsSheet::addRow(const QString &name, double listPrice)
{
    _rows.append({ name, modPriceText(listPrice) });
    showRows();
}

// Rebuilds every row widget from the stored rows. The widgets capture their row's index, so any
// change that shifts indexes must come through here before the widgets are used again.
void ModsSheet::showRows()
{
    const AppLocalizations l10n = pageTexts(this);
    deleteLayoutItems(_rowsBox->layout());
    _none->setVisible(_rows.isEmpty());
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        auto *row = new QWidget(_rowsBox);
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins({});
        // A typed name is shown as it was typed, never read as markup.
        auto *name = plainTextLabel(row, "mod-name", ui::theme().text.bodyMedium);
        name->setText(_rows.at(i).first);
        line->addWidget(name, 1);
        ui::TextField *price = modPriceField(QString(), row);
        price->setObjectName(u"mod-price-"_s + QString::number(i));
        price->setText(_rows.at(i).second);
        // Typing updates the stored text without a rebuild, which would replace the field being
        // edited. The text is kept raw and parsed only when the result is read, so half-typed
        // amounts are left alone.
        connect(price, &ui::TextField::textChanged, this,
            [this, i](const QString &text) { _rows[i].second = text; });
        line->addWidget(price);
        auto *remove = new ui::IconButton(u"close"_s, ui::IconButton::Variant::Standard, row);
        remove->setObjectName(u"mod-remove-"_s + QString::number(i));
        remove->setToolTip(texts::delete_(l10n));
        connect(remove, &ui::IconButton::clicked, this, [this, i] {
            // With rows 0, 1 and 2, removing row 1 turns the former row 2 into row 1; the rebuild
            // gives its widgets the new index.
            _rows.removeAt(i);
            showRows();
        });
        line->addWidget(remove);
        _rowsBox->layout()->addWidget(row);
    }
    // The offers depend on the row names, so they follow each rebuild: adding an offered item
    // hides its offer, and removing that row brings it back.
    showLineMods();
}

void ModsSheet::showLineMods()
{
    const AppLocalizations l10n = pageTexts(this);
    deleteLayoutItems(_lineBox->layout());
    QList<CatalogItem> offered;
    for (const CatalogItem &item : _lineMods) {
        const QString name = modItemName(item);
        // The comparison is by exact name, so a custom row typed with the same text also hides the
        // offer, while a row with the same name but another price still counts as a match.
        if (std::ranges::none_of(_rows, [&](const auto &row) { return row.first == name; }))
            offered.append(item);
    }
    _lineBox->setVisible(!offered.isEmpty());
    if (offered.isEmpty())
        return;
    auto *heading = plainTextLabel(_lineBox, "mods-from-line", ui::theme().text.titleSmall);
    heading->setText(texts::catalogQuoteModsFromLine(l10n));
    _lineBox->layout()->addWidget(heading);
    for (const CatalogItem &item : offered) {
        // An item without a list price is treated like one priced 0: the button says there is no
        // price, and the row it adds starts with a blank field for the user to fill in.
        const double price = item.listPrice.value_or(0);
        const QString text = modItemName(item) + u"  ·  "_s
            + (price > 0 ? moneyText(this, price) : texts::catalogQuoteModsNoPrice(l10n));
        auto *add = new ui::Button(text, ui::Button::Variant::Text, _lineBox);
        add->setObjectName(u"mod-line-"_s + item.sku);
        add->setIconName(u"add"_s);
        connect(add, &ui::Button::clicked, this,
            [this, name = modItemName(item), price] { addRow(name, price); });
        _lineBox->layout()->addWidget(add);
    }
}
