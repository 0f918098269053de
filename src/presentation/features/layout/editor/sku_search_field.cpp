#include "presentation/features/layout/editor/sku_search_field.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/sku_search.h"

#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SkuSearchField::SkuSearchField(QWidget *parent)
    : QWidget(parent)
    , _field(new ui::TextField(QString(), this))
    , _results(new QWidget(this))
    , _note(new QLabel(this))
{
    setObjectName(u"layoutSkuSearch"_s);
    _field->setObjectName(u"layoutSkuSearchField"_s);
    _results->setObjectName(u"layoutSkuResults"_s);
    new ui::FlowLayout(_results, ui::theme().spacing.xs);
    _note->setObjectName(u"layoutSkuNote"_s);
    _note->setFont(ui::theme().font(ui::theme().text.bodySmall));
    _note->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_field);
    layout->addWidget(_results);
    layout->addWidget(_note);
    connect(_field, &ui::TextField::textChanged, this, &SkuSearchField::showResults);
}

void SkuSearchField::setItems(QList<layout::CatalogItem> items)
{
    _items = std::move(items);
    showResults();
}

void SkuSearchField::showResults()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    _field->setLabel(texts::layFindSku(l10n));
    const QList<layout::CatalogItem> found = rankSkuSearch(_items, _field->text(), units);
    QStringList ids;
    for (qsizetype i = 0; i < std::min<qsizetype>(found.size(), kShown); ++i)
        ids.append(found.at(i).id);
    const QString key = ids.join(u',') + u'#' + QString::number(found.size()) + l10n.languageCode();
    if (key == _shown)
        return;
    _shown = key;
    deleteLayoutItems(_results->layout());
    for (qsizetype i = 0; i < std::min<qsizetype>(found.size(), kShown); ++i) {
        const layout::CatalogItem item = found.at(i);
        const QString width
            = item.widthIn ? layout::formatInches(*item.widthIn, false, units) : u"—"_s;
        auto *tile = new ui::Chip(item.sku + u"  "_s + width, ui::Chip::Kind::Action, _results);
        tile->setObjectName(u"layoutSkuResult-"_s + item.sku);
        connect(tile, &ui::Chip::clicked, this, [this, item] { emit chosen(item); });
        _results->layout()->addWidget(tile);
    }
    if (_field->text().trimmed().isEmpty()) {
        const std::optional<layout::CatalogItem> box = hintBox(_items, u"base"_s, u"B24"_s);
        _note->setText(
            texts::layFindSkuEmpty(l10n, box ? box->sku : u"B24"_s, hintWidth(box, units)));
    } else {
        _note->setText(texts::layFindSkuMore(l10n));
    }
    _note->setVisible(_field->text().trimmed().isEmpty() || found.size() > kShown);
}
