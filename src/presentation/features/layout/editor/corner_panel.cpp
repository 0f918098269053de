/*
 * Shows up to two corners of the current wall, the one it shares with the wall before it and the
 * one it shares with the wall after it. setContent finds the wall, compares a key of what it is
 * about to show with the last one, and on a difference empties the column and calls addCorner for
 * each neighbour. The widgets never change the document themselves: they call the join and place
 * actions, and the panel follows at the next setContent.
 */
#include "presentation/features/layout/editor/corner_panel.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_drawing_titles.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_editor_panels.h"
#include "presentation/common/widgets/layout_clearing.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/segmented_button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCornerChipWidth = 64;

// The line's corner boxes that have a width, in the order of their SKUs.
QList<layout::CatalogItem> cornerItemsOf(const QList<layout::CatalogItem> &items)
{
    QList<layout::CatalogItem> corners;
    for (const layout::CatalogItem &item : items) {
        if (item.widthIn && layout::cornerTypeForSku(item.sku))
            corners.append(item);
    }
    // The sort is stable, so boxes that share a SKU keep the order they had in the list.
    std::ranges::stable_sort(corners, {}, &layout::CatalogItem::sku);
    return corners;
}

QString cornerTypeName(const AppLocalizations &l10n, layout::CornerType type)
{
    switch (type) {
    case layout::CornerType::blind:
        return texts::layCornerType(l10n, u"blind"_s);
    case layout::CornerType::lazySusan:
        return texts::layCornerType(l10n, u"lazySusan"_s);
    case layout::CornerType::diagonal:
        // Diagonal is also the fallback: a corner type added without a case of its own would leave
        // the switch and be labelled diagonal.
        break;
    }
    return texts::layCornerType(l10n, u"diagonal"_s);
}

QLabel *cornerText(QWidget *parent, const QString &text, const ui::TextStyle &style)
{
    auto *label = new QLabel(text, parent);
    label->setFont(ui::theme().font(style));
    label->setWordWrap(true);
    // Texts are shown literally, so a label that happens to contain markup characters is not taken
    // for rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

CornerPanel::CornerPanel(Actions actions, QWidget *parent)
    : QWidget(parent)
    , _actions(std::move(actions))
    , _column(new QVBoxLayout(this))
{
    setObjectName(u"layoutCornerPanel"_s);
    _column->setContentsMargins({});
    _column->setSpacing(ui::theme().spacing.sm);
    hide();
}

void CornerPanel::setContent(const layout::LayoutDocument &doc,
    const std::optional<QString> &wallId, const QList<layout::CatalogItem> &items)
{
    const QList<layout::LayoutWall> &walls = doc.walls();
    // wallId is optional, and an empty optional equals no id, so having no current wall ends in
    // the same hidden state as an id that is not among the walls. Past the check below, *wallId is
    // sure to hold a value.
    const auto wall = std::ranges::find_if(
        walls, [&](const layout::LayoutWall &candidate) { return wallId == candidate.id; });
    const bool shown = wall != walls.end() && walls.size() >= 2;
    setVisible(shown);
    if (!shown)
        return;
    const int i = int(wall - walls.begin());
    // A corner carries the index of its first wall, so corner 0 lies between the walls at 0 and 1.
    // The set lets both neighbours of the current wall be looked up by that index.
    QSet<int> joined;
    for (const layout::Corner &corner : layout::layoutCorners(doc))
        joined.insert(corner.index);
    const QList<layout::CatalogItem> cornerItems = cornerItemsOf(items);
    const AppLocalizations l10n = pageTexts(this);
    // The key holds the wall, the language, a 1 or 0 for each of the two corners, and the corner
    // boxes on offer. While it stays the same the existing widgets are kept rather than rebuilt.
    QStringList key { *wallId, l10n.languageCode() };
    for (const int index : { i - 1, i })
        key.append(QString::number(joined.contains(index)));
    for (const layout::CatalogItem &item : cornerItems)
        key.append(item.id + item.sku + QString::number(*item.widthIn));
    const QString joinedKey = key.join(u'|');
    if (joinedKey == _shown)
        return;
    _shown = joinedKey;
    deleteLayoutItems(_column);
    _column->addWidget(cornerText(this, texts::layCorners(l10n), ui::theme().text.titleMedium));
    // With three walls and the middle one current, i is 1: the first block shows corner 0 with
    // wall number 1, the second shows corner 1 with wall number 3. The first wall has no corner
    // before it and the last has none after it.
    if (i >= 1) {
        addCorner({ .fromWallId = walls.at(i - 1).id, .index = i - 1, .toWallId = walls.at(i).id },
            i, joined.contains(i - 1), cornerItems);
    }
    if (i + 1 < walls.size()) {
        addCorner({ .fromWallId = walls.at(i).id, .index = i, .toWallId = walls.at(i + 1).id },
            i + 2, joined.contains(i), cornerItems);
    }
}

void CornerPanel::addCorner(const layout::Corner &corner, int otherWall, bool joined,
    const QList<layout::CatalogItem> &cornerItems)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString index = QString::number(corner.index);
    _column->addWidget(
        cornerText(this, texts::layCornerWith(l10n, texts::layWallName(l10n, otherWall)),
            ui::theme().text.labelLarge));
    auto *join = new ui::SegmentedButton(this);
    join->setObjectName(u"layoutJoin-"_s + index);
    join->addSegment(texts::layJoinCorner(l10n));
    join->addSegment(texts::layJoinOpen(l10n));
    // Segment 0 means joined and segment 1 open, which the handler below relies on. The state is
    // set before the connection is made, so showing it does not call the join action.
    join->setSelected({ joined ? 0 : 1 });
    _column->addWidget(join, 0, Qt::AlignLeft);
    // The corner is captured by value, because setContent passes a temporary that is gone by the
    // time the user clicks.
    connect(join, &ui::SegmentedButton::selectionChanged, this,
        [this, corner](const QSet<int> &selected) {
            if (!selected.isEmpty())
                _actions.join(corner,
                    selected.contains(0) ? layout::WallJoin::corner : layout::WallJoin::open);
        });
    if (!joined)
        return;
    if (cornerItems.isEmpty()) {
        _column->addWidget(
            cornerText(this, texts::layNoCornerSkus(l10n), ui::theme().text.bodySmall));
        return;
    }
    auto *chips = new QWidget(this);
    new ui::FlowLayout(chips, ui::theme().spacing.xs);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    for (const layout::CatalogItem &item : cornerItems) {
        auto *chip = new ui::Chip(item.sku, ui::Chip::Kind::Action, chips);
        chip->setObjectName(u"layoutCorner-"_s + index + u'-' + item.sku);
        chip->setMinimumWidth(kCornerChipWidth);
        // Both dereferences rest on cornerItemsOf, which drops items without a width or a corner
        // type.
        chip->setToolTip(cornerTypeName(l10n, *layout::cornerTypeForSku(item.sku)) + u" · "_s
            + layout::formatInches(*item.widthIn, false, units));
        chips->layout()->addWidget(chip);
        connect(
            chip, &ui::Chip::clicked, this, [this, corner, item] { _actions.place(corner, item); });
    }
    _column->addWidget(chips);
}
