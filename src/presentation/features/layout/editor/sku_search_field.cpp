#include "presentation/features/layout/editor/sku_search_field.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/catalog_texts.h"
#include "l10n/texts/layout_editor.h"
#include "presentation/common/catalog/sku_tag.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/sku_search.h"

#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTagWidth = 64;

QString tileWidthText(const layout::CatalogItem &item)
{
    return item.widthIn ? layout::formatInches(*item.widthIn, false, layout::ShopUnits::current())
                        : u"—"_s;
}

// A box of the line as a tile: its SKU over its width; a click places it.
class BoxTile : public QWidget {
public:
    BoxTile(const layout::CatalogItem &item, std::function<void()> place, QWidget *parent)
        : QWidget(parent)
        , _place(std::move(place))
    {
        setObjectName(u"layout-palette-"_s + item.sku);
        setToolTip(item.widthIn ? item.sku + u" · "_s + tileWidthText(item) : item.sku);
        setCursor(Qt::PointingHandCursor);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->setSpacing(ui::theme().spacing.xxs);
        column->addWidget(new SkuTag(item.sku, kTagWidth, this), 0, Qt::AlignHCenter);
        auto *width = new QLabel(tileWidthText(item), this);
        width->setTextFormat(Qt::PlainText);
        width->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(width);
        column->addWidget(width, 0, Qt::AlignHCenter);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _place();
    }

private:
    std::function<void()> _place;
};

} // namespace

SkuSearchField::SkuSearchField(QWidget *parent)
    : QWidget(parent)
    , _field(new ui::TextField(QString(), this))
    , _results(new QWidget(this))
    , _note(new QLabel(this))
    , _kinds(new QWidget(this))
    , _picks(new QScrollArea(this))
{
    const ui::Theme &theme = ui::theme();
    setObjectName(u"layoutSkuSearch"_s);
    _field->setObjectName(u"layout-sku-search"_s);
    _field->setPrefixIcon(u"search"_s);
    _field->setCompact(true);
    _results->setObjectName(u"layoutSkuResults"_s);
    new ui::FlowLayout(_results, theme.spacing.sm);
    _note->setFont(theme.font(theme.text.bodySmall));
    _note->setWordWrap(true);
    _kinds->setObjectName(u"layout-kinds"_s);
    new ui::FlowLayout(_kinds, theme.spacing.sm);
    _picks->setObjectName(u"layout-kind-picks"_s);
    _picks->setFrameShape(QFrame::NoFrame);
    _picks->setWidgetResizable(true);
    _picks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, theme.spacing.lg, 0, 0);
    layout->setSpacing(theme.spacing.sm);
    layout->addWidget(_field);
    layout->addWidget(_results);
    layout->addWidget(_note);
    layout->addWidget(_kinds);
    layout->addWidget(_picks);
    connect(_field, &ui::TextField::textChanged, this, &SkuSearchField::showResults);
}

void SkuSearchField::setItems(QList<layout::CatalogItem> items)
{
    _items = std::move(items);
    _shown.clear();
    showResults();
}

QWidget *SkuSearchField::tile(const layout::CatalogItem &item, QWidget *parent)
{
    return new BoxTile(
        item, [this, item] { emit chosen(item); }, parent);
}

void SkuSearchField::showResults()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    _field->setHint(texts::layFindSku(l10n));
    const QString query = _field->text().trimmed();
    const QList<layout::CatalogItem> found = rankSkuSearch(_items, query, units);
    QStringList ids;
    for (qsizetype i = 0; i < std::min<qsizetype>(found.size(), kShown); ++i)
        ids.append(found.at(i).id);
    const QString key = ids.join(u',') + u'#' + QString::number(found.size()) + u'#'
        + _chosenKind.value_or(QString()) + (query.isEmpty() ? u"#browse#"_s : u"#query#"_s)
        + l10n.languageCode();
    if (key == _shown)
        return;
    _shown = key;
    deleteLayoutItems(_results->layout());
    for (qsizetype i = 0; i < std::min<qsizetype>(found.size(), kShown); ++i)
        _results->layout()->addWidget(tile(found.at(i), _results));
    _results->setVisible(!query.isEmpty());
    if (query.isEmpty()) {
        const std::optional<layout::CatalogItem> box = hintBox(_items, u"base"_s, u"B24"_s);
        _note->setObjectName(u"layout-sku-search-hint"_s);
        _note->setText(
            texts::layFindSkuEmpty(l10n, box ? box->sku : u"B24"_s, hintWidth(box, units)));
    } else {
        _note->setObjectName(u"layout-sku-search-more"_s);
        _note->setText(texts::layFindSkuMore(l10n));
    }
    _note->setVisible(query.isEmpty() || found.size() > kShown);
    showKinds();
}

void SkuSearchField::showKinds()
{
    const AppLocalizations l10n = pageTexts(this);
    deleteLayoutItems(_kinds->layout());
    const QStringList kinds = offeredKinds(_items);
    const bool browsing = _field->text().trimmed().isEmpty() && !kinds.isEmpty();
    _kinds->setVisible(browsing);
    _picks->setVisible(browsing);
    if (!browsing) {
        if (QWidget *shown = _picks->takeWidget())
            shown->deleteLater();
        return;
    }
    const QString selected
        = _chosenKind && kinds.contains(*_chosenKind) ? *_chosenKind : kinds.first();
    for (const QString &kind : kinds) {
        auto *chip = new ui::Chip(texts::catKindLabel(l10n, kind), ui::Chip::Kind::Choice, _kinds);
        chip->setObjectName(u"layout-kind-"_s + kind);
        chip->setChecked(kind == selected);
        connect(chip, &ui::Chip::clicked, this, [this, kind] {
            _chosenKind = kind;
            showResults();
        });
        _kinds->layout()->addWidget(chip);
    }
    auto *row = new QWidget;
    auto *tiles = new QHBoxLayout(row);
    tiles->setContentsMargins({});
    tiles->setSpacing(ui::theme().spacing.sm);
    for (const layout::CatalogItem &item : boxesOfKind(_items, selected))
        tiles->addWidget(tile(item, row));
    tiles->addStretch(1);
    // The row of a tile just clicked may still be handling that click.
    if (QWidget *shown = _picks->takeWidget())
        shown->deleteLater();
    _picks->setWidget(row);
}
