/*
 * Runs the form for a new or existing catalog item and sends the result to the catalog manager.
 * editItem hands showCatalogForm two functions, one that builds the fields and one that saves
 * them, and both share a single ItemFields through a shared pointer. On saving, the fields become
 * an ItemInput, itemBody reduces it to the JSON to send, and the manager stores it. For a new
 * item, the SKU field also drives the kind and width fields.
 */
#include "presentation/features/catalog/items/item_form.h"

#include "l10n/app_localizations.h"
#include "l10n/catalogue_units.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/catalog/catalog_dialogs.h"
#include "presentation/common/catalog/catalog_format.h"
#include "presentation/common/catalog/number_field.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/features/catalog/import/catalog_import.h"
#include "presentation/features/catalog/items/item_rules.h"
#include "presentation/features/catalog/shared/capitals_as_typed.h"
#include "presentation/features/catalog/shared/catalog_manager.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/dropdown.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

struct ItemFields {
    QPointer<ui::TextField> sku;
    QPointer<ui::Dropdown> kind;
    QPointer<ui::TextField> description;
    QPointer<NumberField> width, height, depth, listPrice;
    /// A new item's kind and width follow its SKU until a kind is picked by hand.
    bool followSku = false;

    // Reads the widgets directly, so it may only be called while the form is open. The order has
    // to match the members of ItemInput: the last four are all optional doubles, and swapping two
    // would compile and store, say, a height as a depth.
    [[nodiscard]] ItemInput input() const
    {
        return { sku->text(), kind->currentValue().toString(), description->text(),
            parseCatalogNumber(width->text()), parseCatalogNumber(height->text()),
            parseCatalogNumber(depth->text()), parseCatalogNumber(listPrice->text()) };
    }
};

NumberField *itemNumberField(
    const QString &label, const QString &name, bool required, std::optional<double> value)
{
    auto *field = new NumberField(label, required);
    field->setObjectName(name);
    field->setText(formatCatalogNumber(value));
    return field;
}

ui::Dropdown *itemKindField(const AppLocalizations &l10n, const QString &current)
{
    auto *field = new ui::Dropdown(texts::catKind(l10n));
    field->setObjectName(u"item-kind"_s);
    for (const QString &kind : catalogKinds())
        field->addItem(texts::catKindLabel(l10n, kind), kind);
    // findData gives -1 for an unknown kind; max turns that into 0, so the first kind in the list
    // is chosen rather than none.
    field->setCurrentIndex(std::max(0, field->comboBox()->findData(current)));
    return field;
}

// Connects the SKU field to the kind and width fields, which must exist already. The handlers keep
// a plain pointer to `fields`, so the struct may not move or die before the widgets do; editItem
// keeps it in a shared pointer for that.
void followSku(ItemFields &fields)
{
    ItemFields *form = &fields;
    // `activated` fires only when the user picks an entry. An index change signal would also fire
    // for the setCurrentIndex call below, and the first typed letter would then switch the
    // following off.
    QObject::connect(fields.kind->comboBox(), &QComboBox::activated, fields.kind,
        [form] { form->followSku = false; });
    QObject::connect(fields.sku->lineEdit(), &QLineEdit::textChanged, fields.sku, [form] {
        if (!form->followSku)
            return;
        const QString sku = form->sku->text().trimmed().toUpper();
        form->kind->setCurrentIndex(form->kind->comboBox()->findData(kindFromSku(sku)));
        // The width is overwritten only when the SKU yields one. If one SKU gives 24 and the next
        // gives nothing, 24 stays in the field.
        if (const std::optional<double> width = widthFromSku(sku))
            form->width->setText(formatCatalogNumber(width));
    });
}

QWidget *sizesRow(ItemFields &fields)
{
    auto *row = new QWidget;
    ui::row(row, ui::theme().spacing.sm, { fields.width, fields.height, fields.depth });
    return row;
}

// Creates the widgets, fills them from `item` or leaves a new item's fields at their defaults, and
// returns them in display order.
QList<QWidget *> buildItemFields(
    const AppLocalizations &l10n, const std::optional<CatalogItem> &item, ItemFields &fields)
{
    fields.sku = new ui::TextField(u"SKU"_s);
    fields.sku->setObjectName(u"item-sku"_s);
    fields.sku->setHint(catalogue::isMetricShop() ? u"BASE 40"_s : u"B24"_s);
    keepCapitalsAsTyped(fields.sku->lineEdit());
    fields.kind = itemKindField(l10n, item ? item->kind : u"base"_s);
    fields.description = new ui::TextField(texts::description(l10n));
    fields.description->setObjectName(u"item-description"_s);
    fields.width = itemNumberField(
        texts::catWidth(l10n), u"item-width"_s, false, item ? item->widthIn : std::nullopt);
    fields.height = itemNumberField(
        texts::catHeight(l10n), u"item-height"_s, false, item ? item->heightIn : std::nullopt);
    fields.depth = itemNumberField(
        texts::catDepth(l10n), u"item-depth"_s, false, item ? item->depthIn : std::nullopt);
    fields.listPrice = itemNumberField(texts::catListPrice(l10n), u"item-list-price"_s, true,
        item ? item->listPrice : std::nullopt);
    // An existing item's SKU is set without connecting followSku, so neither opening the form nor
    // correcting the SKU replaces the stored kind and width.
    if (item) {
        fields.sku->setText(item->sku);
        fields.description->setText(item->description.value_or(QString()));
    } else {
        fields.followSku = true;
        followSku(fields);
        // Focus waits for the next turn of the event loop, because the field is not part of a form
        // yet while it is being built.
        QTimer::singleShot(0, fields.sku, [sku = fields.sku] {
            if (sku)
                sku->lineEdit()->setFocus();
        });
    }
    return { fields.sku, fields.kind, fields.description, sizesRow(fields), fields.listPrice };
}

} // namespace

// `lineId` and `item` are taken by value, so the coroutine keeps its own copies while it is
// suspended. `context` and `scope` are not copied and have to stay valid while the form is open.
QCoro::Task<> editItem(
    QWidget *context, state::Scope &scope, QString lineId, std::optional<CatalogItem> item)
{
    const AppLocalizations l10n = pageTexts(context);
    auto fields = std::make_shared<ItemFields>();
    QPointer<QWidget> owner(context);
    auto build = [l10n, item, fields](
                     std::function<void()>) { return buildItemFields(l10n, item, *fields); };
    auto save = [l10n, owner, &scope, lineId, item, fields]() -> QCoro::Task<bool> {
        // A SKU of spaces is refused here, before any request is made, and a successful check
        // clears the earlier error.
        const bool named = !fields->sku->text().trimmed().isEmpty();
        fields->sku->setErrorText(named ? QString() : texts::catRequired(l10n));
        if (!named)
            co_return false;
        nlohmann::ordered_json body = itemBody(fields->input(), lineId, item);
        // An empty body means nothing differs from the stored item. The save then counts as done
        // without a request. This can only happen when editing, as a new item's body has at least
        // its line.
        if (body.empty())
            co_return true;
        const std::optional<QString> id = item ? std::optional(item->id) : std::nullopt;
        const auto manager = scope.notifier(catalogManagerProvider);
        // The form's save succeeds or fails with the result of the request. `owner` is a QPointer,
        // so it reads as null if the page goes away in the meantime.
        co_return co_await awaitAction(owner, manager->saveItem(id, std::move(body)));
    };
    co_await showCatalogForm(
        context, build, save, item ? texts::catEditItem(l10n) : texts::catNewItem(l10n));
}
