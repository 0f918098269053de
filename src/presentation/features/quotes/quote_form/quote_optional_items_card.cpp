/*
 * Shows the editor's add-ons as rows of three text fields and a remove button, keeping no copy of
 * them: items() is asked again for each build and each edit. refresh() drops the old rows and
 * builds one per add-on, and a row's handlers hold the index it was built with. Typing writes the
 * raw text into the add-on and then calls onChanged. Adding and removing only call back, so the
 * editor must call refresh() afterwards, or the rows' indexes no longer match its list.
 */
#include "presentation/features/quotes/quote_form/quote_optional_items_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quote_optional_addons.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/quotes/quote_form/optional_item_draft.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAddonQtyWidth = 64;
constexpr int kAddonPriceWidth = 110;
constexpr int kAddonOneLineWidth = 480;

// One add-on on one line when it has the room, else its name above the rest.
class AddonRow : public QWidget {
public:
    AddonRow(QWidget *name, QWidget *qty, QWidget *price, QWidget *remove)
        : _grid(new QGridLayout(this))
        , _name(name)
        , _qty(qty)
        , _price(price)
        , _remove(remove)
    {
        _grid->setContentsMargins(0, 0, 0, 0);
        _grid->setSpacing(ui::theme().spacing.md);
        arrange(true);
    }

protected:
    // The grid is rearranged only when the width crosses the limit: a row going from 479 to 480
    // moves to one line, one going from 480 to 600 is left alone.
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const bool wide = width() >= kAddonOneLineWidth;
        if (wide != _wide)
            arrange(wide);
    }

private:
    // Moves the same four widgets about in the one grid, so what has been typed stays in the
    // fields.
    void arrange(bool wide)
    {
        _wide = wide;
        for (QWidget *widget : { _name, _qty, _price, _remove })
            _grid->removeWidget(widget);
        // Stretch belongs to a column and outlives the widgets in it. Without this reset, column 0
        // would keep its stretch on two lines, or column 2 on one.
        for (int c = 0; c < 5; ++c)
            _grid->setColumnStretch(c, 0);
        if (wide) {
            _grid->addWidget(_name, 0, 0, Qt::AlignTop);
            _grid->addWidget(_qty, 0, 1, Qt::AlignTop);
            _grid->addWidget(_price, 0, 2, Qt::AlignTop);
            _grid->addWidget(_remove, 0, 3, Qt::AlignTop);
            _grid->setColumnStretch(0, 1);
        } else {
            // The name spans all four columns. Below it the empty column 2 takes the spare width,
            // which pushes the remove button to the far end in column 3.
            _grid->addWidget(_name, 0, 0, 1, 4);
            _grid->addWidget(_qty, 1, 0);
            _grid->addWidget(_price, 1, 1);
            _grid->addWidget(_remove, 1, 3);
            _grid->setColumnStretch(2, 1);
        }
    }

    QGridLayout *_grid;
    QWidget *_name;
    QWidget *_qty;
    QWidget *_price;
    QWidget *_remove;
    bool _wide = true;
};

ui::TextField *addonField(const QString &label, const QString &text, const QString &name)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->setText(text);
    return field;
}

} // namespace

// The four functions in the args are called without a check, so each must be set. items() must
// work already here, because the constructor ends by building the rows.
QuoteOptionalItemsCard::QuoteOptionalItemsCard(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _rows(new QVBoxLayout)
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"quoteOptionalItemsCard"_s);
    auto *title = new QLabel(texts::optionalAddons(l10n));
    QFont font = ui::theme().font(ui::theme().text.titleMedium);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    auto *add = new ui::Button(texts::optionalAddonAdd(l10n), ui::Button::Variant::Text);
    add->setObjectName(u"quote-optional-add"_s);
    add->setIconName(u"add"_s);
    connect(add, &ui::Button::clicked, this, [this] { _args.onAdd(); });
    auto *header = new QHBoxLayout;
    header->addWidget(title, 1);
    header->addWidget(add);
    auto *hint = new QLabel(texts::optionalAddonsHint(l10n));
    hint->setWordWrap(true);
    hint->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(hint);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(ui::theme().spacing.md);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(hint);
    layout->addLayout(_rows);
    refresh();
}

void QuoteOptionalItemsCard::refresh()
{
    // A row's remove button may be what led here: the rows go once its click has returned.
    while (QLayoutItem *item = _rows->takeAt(0)) {
        // The row lives on until the event loop deletes it, so it is hidden now and does not show
        // beside the new ones. The layout item is no longer owned by the layout and is deleted by
        // hand.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    for (int i = 0; i < int(_args.items().size()); ++i)
        _rows->addWidget(row(i));
}

QWidget *QuoteOptionalItemsCard::row(int index)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString suffix = QString::number(index);
    // This reference serves only while the row is built. The handlers look the add-on up again by
    // index, since a change to the list can move its elements.
    const OptionalItemDraft &item = _args.items().at(index);
    auto *name = addonField(
        texts::optionalAddonName(l10n), item.nameText, u"quote-optional-name-"_s + suffix);
    if (item.selected)
        name->setHelperText(texts::optionalAddonChosen(l10n));
    auto *qty = addonField(texts::qty(l10n), item.qtyText, u"quote-optional-qty-"_s + suffix);
    qty->setFixedWidth(kAddonQtyWidth);
    auto *price
        = addonField(texts::price(l10n), item.unitPriceText, u"quote-optional-price-"_s + suffix);
    price->setPrefixText(_args.currencySymbol);
    price->setFixedWidth(kAddonPriceWidth);
    auto *remove = new ui::IconButton(u"close"_s);
    remove->setObjectName(u"quote-optional-remove-"_s + suffix);
    remove->setToolTip(texts::delete_(l10n));
    // Makes the handler for one field; the pointer to member says which text it writes. In the row
    // of index 1, typing 3 as the quantity sets items()[1].qtyText to "3" and then calls
    // onChanged.
    const auto edit = [this, index](QString OptionalItemDraft::*text) {
        return [this, index, text](const QString &value) {
            _args.items()[index].*text = value;
            _args.onChanged();
        };
    };
    // Connected after addonField() has set the first text, so filling a row does not count as an
    // edit.
    connect(name, &ui::TextField::textChanged, this, edit(&OptionalItemDraft::nameText));
    connect(qty, &ui::TextField::textChanged, this, edit(&OptionalItemDraft::qtyText));
    connect(price, &ui::TextField::textChanged, this, edit(&OptionalItemDraft::unitPriceText));
    connect(remove, &ui::IconButton::clicked, this, [this, index] { _args.onRemove(index); });
    return new AddonRow(name, qty, price, remove);
}
