/*
 * Shows the editor's state as drawings and turns taps, chips and drags on them into calls on that
 * state. refresh() is the way in: it redraws the plan, then, if there is a current wall, the
 * elevation, its status line, the chips and the two panels below. Document and selection stay in
 * LayoutEditorState and are read again on each refresh; only the chip row remembers what it last
 * showed. The input handlers wired in the constructor change the state and leave calling refresh()
 * to others.
 */
#include "presentation/features/layout/editor/editor_drawings.h"

#include "core/theme/tv_colors.h"
#include "features/layout/domain/box_fronts.h"
#include "features/layout/domain/inch_notation.h"
#include "features/layout/drawing/plan_painter.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "presentation/common/layout/kitchen_card_figures.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/box_panel.h"
#include "presentation/features/layout/editor/elevation_canvas.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"
#include "presentation/features/layout/editor/plan_canvas.h"
#include "presentation/features/layout/editor/sku_search.h"
#include "presentation/features/layout/editor/templates_sheet.h"
#include "presentation/features/layout/editor/wall_features_panel.h"
#include "presentation/features/layout/islands/island_plan_drag.h"

#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using layout::KitchenTemplate;

namespace {

// The order here is the order of the chips on an empty plan.
const QList<KitchenTemplate> kShapes { KitchenTemplate::straight, KitchenTemplate::l10x10,
    KitchenTemplate::lIsland, KitchenTemplate::u, KitchenTemplate::galley,
    KitchenTemplate::vanity };

QLabel *drawingTitle(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ui::theme().font(ui::theme().text.titleMedium));
    return label;
}

QLabel *drawingNote(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    label->setWordWrap(true);
    // Plain text keeps a SKU or name that contains a character such as < from being read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Null both when no area is chosen and when the chosen id matches no wall of the document, so
// callers need one test to know there is no elevation to draw.
const layout::LayoutWall *currentWall(const LayoutEditorState &state)
{
    if (!state.areaId())
        return nullptr;
    for (const layout::LayoutWall &wall : state.doc().allWalls()) {
        if (wall.id == *state.areaId())
            return &wall;
    }
    return nullptr;
}

// Fillers are left out: they get no chip, and a wall that holds nothing else counts as empty.
// fillersOn() counts what is skipped here.
QList<layout::BoxPlacement> boxesOn(const LayoutEditorState &state, const QString &wallId)
{
    QList<layout::BoxPlacement> boxes;
    for (const layout::BoxPlacement &box : state.doc().placements()) {
        if (box.wallId == wallId && !layout::LayoutPlanner::isFiller(box))
            boxes.append(box);
    }
    // Left to right, then bottom up, so the chips follow the elevation. Boxes at x 24 bottom 54, x
    // 0 bottom 0 and x 24 bottom 0 come out as 0/0, 24/0, 24/54. Boxes equal in both keep their
    // document order, which stops chips from swapping places between refreshes.
    std::ranges::stable_sort(boxes, [](const auto &a, const auto &b) {
        return a.xIn != b.xIn ? a.xIn < b.xIn : a.bottomIn < b.bottomIn;
    });
    return boxes;
}

int fillersOn(const LayoutEditorState &state, const QString &wallId)
{
    return int(std::ranges::count_if(state.doc().placements(), [&](const auto &box) {
        return box.wallId == wallId && layout::LayoutPlanner::isFiller(box);
    }));
}

// If two items share an id, the later one's SKU wins.
QHash<QString, QString> skusOf(const QList<layout::CatalogItem> &items)
{
    QHash<QString, QString> skus;
    for (const layout::CatalogItem &item : items)
        skus.insert(item.id, item.sku);
    return skus;
}

} // namespace

// Members are built in the order the class declares them, not the order of this list. _plan,
// _shapes and _wallPart must stay declared before the widgets that take them as parent, or those
// would receive an uninitialised pointer.
EditorDrawings::EditorDrawings(LayoutEditorState &state, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _planTitle(drawingTitle(this, "layoutPlanTitle"))
    , _plan(new PlanCanvas(this))
    , _shapes(new QWidget(_plan))
    , _shapeAsk(new QLabel(_shapes))
    , _shapeRow(new QWidget(_shapes))
    , _wallPart(new QWidget(this))
    , _elevationTitle(drawingTitle(_wallPart, "layoutElevationTitle"))
    , _fillerNotice(drawingNote(_wallPart, "layoutNoFillerNotice"))
    , _status(drawingNote(_wallPart, "layoutDragStatus"))
    , _elevation(new ElevationCanvas(_wallPart))
    , _chips(new QWidget(_wallPart))
    , _boxPanel(new BoxPanel(state, _wallPart))
    , _features(new WallFeaturesPanel(state, _wallPart))
{
    setObjectName(u"layoutDrawings"_s);
    const ui::Theme &theme = ui::theme();
    _shapes->setObjectName(u"layoutShapeChoice"_s);
    _shapeAsk->setFont(theme.font(theme.text.titleSmall));
    _shapeAsk->setAlignment(Qt::AlignCenter);
    auto *shapesLayout = new QVBoxLayout(_shapes);
    // This stretch and the one after the row share the spare height, which centres the question
    // and its chips vertically.
    shapesLayout->addStretch();
    shapesLayout->addWidget(_shapeAsk);
    new ui::FlowLayout(_shapeRow, theme.spacing.sm);
    shapesLayout->addWidget(_shapeRow);
    shapesLayout->addStretch();
    // The shape choice sits in a layout on the plan canvas itself, so it lies over the drawing
    // instead of taking room beside it.
    auto *planLayout = new QVBoxLayout(_plan);
    planLayout->addWidget(_shapes);
    _chips->setObjectName(u"layoutBoxChips"_s);
    new ui::FlowLayout(_chips, theme.spacing.xs);

    auto *wallLayout = new QVBoxLayout(_wallPart);
    wallLayout->setContentsMargins({});
    wallLayout->setSpacing(theme.spacing.sm);
    wallLayout->addWidget(_elevationTitle);
    wallLayout->addWidget(_fillerNotice);
    wallLayout->addWidget(_status);
    wallLayout->addWidget(_elevation);
    wallLayout->addWidget(_chips);
    wallLayout->addWidget(_boxPanel);
    wallLayout->addWidget(_features);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(theme.spacing.sm);
    layout->addWidget(_planTitle);
    layout->addWidget(_plan);
    layout->addWidget(_wallPart);

    // The error colour is worked out from the theme when the status is set, so a theme change has
    // to set it again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        [this] { refreshStatus(); });
    // The id is passed on even when it is empty, the same value rebuildChips() sends to drop the
    // selection.
    connect(_elevation, &ElevationCanvas::tapped, this, [this](std::optional<QString> id) {
        emit focusWanted();
        _state.selectBox(id);
    });
    connect(
        _elevation, &ElevationCanvas::dragStarted, this, [this](const QString &id, double grab) {
            emit focusWanted();
            _state.dragStart(id, grab);
        });
    connect(_elevation, &ElevationCanvas::dragMoved, this,
        [this](double at) { _state.dragUpdate(at); });
    connect(_elevation, &ElevationCanvas::dragEnded, this, [this] { _state.dragEnd(); });
    // Both signals carry a whole document, not an offset, so the state receives a complete drawing
    // at each step.
    _islandDrag = new IslandPlanDrag(_plan);
    connect(_islandDrag, &IslandPlanDrag::moved, this,
        [this](const layout::LayoutDocument &moved) { _state.showRunMove(moved); });
    connect(_islandDrag, &IslandPlanDrag::finished, this,
        [this](const layout::LayoutDocument &start) { _state.endRunMove(start); });
}

void EditorDrawings::rebuildShapes()
{
    const AppLocalizations l10n = pageTexts(this);
    _shapeAsk->setText(texts::tplShapeAsk(l10n));
    // Emptying the row first lets this run again without doubling the chips.
    deleteLayoutItems(_shapeRow->layout());
    for (const KitchenTemplate shape : kShapes) {
        auto *chip
            = new ui::Chip(kitchencard::shapeLabel(l10n, shape), ui::Chip::Kind::Action, _shapeRow);
        chip->setObjectName(u"layoutEmptyShape"_s + kitchencard::shapeName(shape));
        _shapeRow->layout()->addWidget(chip);
        // The shape is captured by value because the loop variable is gone by the time of a click.
        connect(chip, &ui::Chip::clicked, this, [this, shape] { emit templateChosen(shape); });
    }
}

// The plan is redrawn on each call. Without a current wall the method stops halfway, and the
// widgets of the hidden wall part keep their last content until a wall is chosen.
void EditorDrawings::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::LayoutDocument &doc = _state.doc();
    const QList<layout::CatalogItem> items = _state.items();
    const layout::DrawingInk ink(TvColors::of(ui::theme()));
    const QHash<QString, layout::BoxSpec> specs = layout::boxSpecs(items);
    _planTitle->setText(texts::layPlan(l10n));
    _plan->setDrawing(doc,
        layout::PlanPainter(doc, specs, ink, _state.doorColor(),
            { .wallId = _state.areaId(), .boxId = _state.selectedId() }));
    // The drag gets the same document that was just drawn, so it works on what the user sees.
    _islandDrag->setDocument(doc, _state.planner());
    const bool empty = doc.walls().isEmpty();
    _shapes->setVisible(empty);
    // The chips are made the first time the plan is empty and then only shown or hidden; the
    // search finds those already built.
    if (empty && _shapes->findChildren<ui::Chip *>().isEmpty())
        rebuildShapes();

    const layout::LayoutWall *wall = currentWall(_state);
    _wallPart->setVisible(wall != nullptr);
    if (!wall)
        return;
    const QList<layout::BoxPlacement> boxes = boxesOn(_state, wall->id);
    const int fillers = fillersOn(_state, wall->id);
    QString heading = texts::layElevation(l10n) + u" · "_s + areaName(l10n, doc, wall->id);
    // Fillers have no chips, so the heading is where their number appears.
    if (fillers > 0)
        heading += u"   "_s + texts::layFillers(l10n, fillers);
    _elevationTitle->setText(heading);
    // The notice needs both conditions: no item of the filler kind in the catalog, and at least
    // one real box on the wall. An empty wall stays without it.
    const bool fillerSku = std::ranges::any_of(
        items, [](const layout::CatalogItem &item) { return item.kind == u"filler"; });
    _fillerNotice->setText(texts::layNoFillerSku(l10n));
    _fillerNotice->setVisible(!fillerSku && !boxes.isEmpty());
    refreshStatus();
    _elevation->setDrawing({ .doc = doc,
        .wall = *wall,
        .specs = specs,
        .doorColor = _state.doorColor(),
        .selectedId = _state.selectedId(),
        .blockedX = _state.blockedX(),
        .dragging = _state.dragX().has_value() });
    rebuildChips();
    _boxPanel->refresh();
    _features->refresh();
}

// The first case that applies wins: a blocked position, a running drag, an empty wall, then the
// general hint. It looks up the wall itself because a theme change calls it outside refresh(),
// when there may be no wall.
void EditorDrawings::refreshStatus()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::LayoutWall *wall = currentWall(_state);
    if (_state.blockedX()) {
        _status->setText(texts::layDragBlocked(l10n));
        setTextColor(_status, readableAccent(ui::theme().colors.error));
        return;
    }
    // Removes the error colour left by a blocked step; without this the next ordinary text would
    // keep it.
    _status->setStyleSheet(QString());
    if (_state.dragX()) {
        _status->setText(texts::layFromLeft(
            l10n, layout::formatInches(*_state.dragX(), false, layout::ShopUnits::current())));
    } else if (wall && boxesOn(_state, wall->id).isEmpty()) {
        const QList<layout::CatalogItem> items = _state.paletteItems();
        _status->setText(texts::layEmptyWallHint(l10n, emptyWallSkus(items)));
    } else {
        _status->setText(texts::layDragHint(l10n));
    }
}

// Builds the labels first and touches the widgets only if the result differs from what is shown. A
// position is part of each label, so moving a box renews the row.
void EditorDrawings::rebuildChips()
{
    const layout::LayoutWall *wall = currentWall(_state);
    const QList<layout::BoxPlacement> boxes
        = wall ? boxesOn(_state, wall->id) : QList<layout::BoxPlacement> {};
    const QHash<QString, QString> skus = skusOf(_state.items());
    QStringList labels;
    for (const layout::BoxPlacement &box : boxes) {
        // The id and the visible text share one string, split again below at the first bar.
        // "b1|W30|L" gives the id b1 and the text "W30|L", so a bar may occur in a name but not in
        // an id.
        labels.append(box.id + u'|' + boxName(box, skus) + u" · "_s
            + layout::formatInches(box.xIn, false, layout::ShopUnits::current()));
    }
    // The selected id belongs to the key, since choosing another box changes no label but must
    // move the check mark.
    const QString shown = labels.join(u'\n') + u'#' + _state.selectedId().value_or(QString());
    // Even with no boxes and no selection the key is "#", which differs from the initial empty
    // _shownChips. The first call therefore gets through and hides the empty row.
    if (shown == _shownChips)
        return;
    _shownChips = shown;
    deleteLayoutItems(_chips->layout());
    _chips->setVisible(!boxes.isEmpty());
    for (const QString &entry : std::as_const(labels)) {
        const QString id = entry.section(u'|', 0, 0);
        auto *chip = new ui::Chip(entry.section(u'|', 1), ui::Chip::Kind::Choice, _chips);
        chip->setObjectName(u"layoutBox-"_s + id);
        chip->setChecked(_state.selectedId() == id);
        _chips->layout()->addWidget(chip);
        // Clicking the chip that is already checked unchecks it, which clears the selection.
        connect(chip, &ui::Chip::clicked, this, [this, id](bool checked) {
            emit focusWanted();
            _state.selectBox(checked ? std::optional(id) : std::nullopt);
        });
    }
}
