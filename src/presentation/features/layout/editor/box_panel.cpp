/*
 * Shows the selected box with its size, other sizes, move buttons, options and note. refresh()
 * looks the box up in the editor state, hides the panel when there is none, and passes the box on
 * to the options and note; the rows in _content are rebuilt only when their key changes. Presses
 * go straight to the editor state. Nothing here listens to that state, so refresh() has to be
 * called after a change.
 */
#include "presentation/features/layout/editor/box_panel.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_editor.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/box_note_button.h"
#include "presentation/features/layout/editor/box_options_panel.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// In inches. Absorbs floating-point error, so a width that exactly fills the room counts as
// fitting: 30 passes against a room of 29.99999.
constexpr double kFitSlack = 0.0001;

ui::IconButton *boxMoveButton(
    QWidget *parent, const char *name, const QString &icon, const QString &tip)
{
    auto *button = new ui::IconButton(icon, ui::IconButton::Variant::Outlined, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    return button;
}

// Gives a copy of the selected box, or nothing when no box or wall is selected, when the box
// stands on another wall than the current one, or when it is a filler.
std::optional<layout::BoxPlacement> shownBox(const LayoutEditorState &state)
{
    if (!state.selectedId() || !state.areaId())
        return std::nullopt;
    for (const layout::BoxPlacement &box : state.doc().placements()) {
        if (box.id == *state.selectedId() && box.wallId == *state.areaId()
            && !layout::LayoutPlanner::isFiller(box))
            return box;
    }
    return std::nullopt;
}

} // namespace

// The callbacks and the panel hold the state by reference, so it must outlive them. The options
// and the note sit beside _content, not in it, and therefore survive the clearing in refresh().
BoxPanel::BoxPanel(LayoutEditorState &state, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _content(new QVBoxLayout)
    , _options(new BoxOptionsPanel(
          [&state](const BoxOptionChange &change) {
              state.setSelectedOptions(
                  change.hinge, change.finishedEndLeft, change.finishedEndRight);
          },
          this))
    , _note(
          new BoxNoteButton([&state](const layout::LayoutDocument &doc) { state.set(doc); }, this))
{
    setObjectName(u"layoutBoxPanel"_s);
    auto *layout = new QVBoxLayout(this);
    const int gap = ui::theme().spacing.md;
    layout->setContentsMargins(gap, gap, gap, gap);
    layout->setSpacing(ui::theme().spacing.sm);
    _content->setContentsMargins({});
    _content->setSpacing(ui::theme().spacing.sm);
    layout->addLayout(_content);
    layout->addWidget(_options);
    layout->addWidget(_note);
}

void BoxPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(ui::theme().colors.outlineVariant);
    // The half-pixel inset puts the middle of the one-pixel line on pixel centres, which keeps the
    // straight edges sharp and inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

void BoxPanel::refresh()
{
    const std::optional<layout::BoxPlacement> box = shownBox(_state);
    // Hiding leaves the rows and _shown in place, so selecting the same unchanged box again needs
    // no rebuild.
    setVisible(box.has_value());
    if (!box)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const QList<layout::CatalogItem> items = _state.paletteItems();
    QHash<QString, QString> skus;
    for (const layout::CatalogItem &item : items)
        skus.insert(item.id, item.sku);
    // Both are updated before the key test, because the hinge, the finished ends and the note are
    // not part of that key and a change to them would be missed after it.
    _options->setBox(*box);
    // The label is the SKU of the catalog item, or the box's kind when the palette has no such
    // item.
    _note->setBox(_state.doc(), box->id, skus.value(box->catalogItemId, box->kind));
    const QList<layout::CatalogItem> sizes
        = layout::LayoutPlanner::sizeOptions(items, box->kind, box->corner);
    // Measured from the box's left edge to the end of its free room, so its own width is included:
    // a box at 24 with room ending at 60 has 36.
    const double room = _state.planner().room(_state.doc(), box->id).endIn - box->xIn;
    // The room and the number of sizes belong here because a change to a neighbour or to the
    // catalog alters the size chips while the box itself stays the same.
    const QString key = box->id + box->catalogItemId + QString::number(box->xIn)
        + QString::number(box->widthIn) + QString::number(room) + QString::number(sizes.size())
        + l10n.languageCode();
    if (key == _shown)
        return;
    _shown = key;
    deleteLayoutItems(_content);

    auto *name = new QLabel(boxName(*box, skus), this);
    name->setObjectName(u"layoutBoxName"_s);
    name->setFont(ui::theme().font(ui::theme().text.titleSmall));
    // Keeps a name that contains markup characters from being rendered as rich text.
    name->setTextFormat(Qt::PlainText);
    auto *size
        = new QLabel(texts::layBoxSize(l10n, layout::formatInches(box->widthIn, false, units),
                         layout::formatInches(box->heightIn, false, units),
                         texts::layFromLeft(l10n, layout::formatInches(box->xIn, false, units))),
            this);
    size->setObjectName(u"layoutBoxSize"_s);
    size->setFont(ui::theme().font(ui::theme().text.bodySmall));
    _content->addWidget(name);
    _content->addWidget(size);

    // With one size or none there is nothing to choose, so the row is left out.
    if (sizes.size() > 1) {
        auto *title = new QLabel(texts::laySize(l10n), this);
        title->setFont(ui::theme().font(ui::theme().text.labelLarge));
        _content->addWidget(title);
        auto *row = new QWidget(this);
        new ui::FlowLayout(row, ui::theme().spacing.xs);
        for (const layout::CatalogItem &item : sizes) {
            // An item without a width counts as 0 and so as fitting.
            const double width = item.widthIn.value_or(0);
            const bool fits = width <= room + kFitSlack;
            auto *chip = new ui::Chip(item.sku, ui::Chip::Kind::Choice, row);
            chip->setObjectName(u"layoutSize-"_s + item.sku);
            chip->setChecked(item.id == box->catalogItemId);
            // A size that is too wide keeps its chip, and the tooltip says by how much: a width of
            // 39 in a room of 36 lacks 3.
            chip->setToolTip(fits ? layout::formatInches(width, false, units)
                                  : texts::layNoFit(l10n, item.sku,
                                      layout::formatInches(width - room, false, units)));
            // The item is captured by value, as the list it comes from ends with this call.
            connect(chip, &ui::Chip::clicked, this, [this, item] { _state.swap(item); });
            row->layout()->addWidget(chip);
        }
        _content->addWidget(row);
    }

    // These two texts serve only the tooltips; the nudge buttons below pass their own step of 0.5.
    const QString half = layout::formatInches(0.5, false, units);
    const QString sixteenth
        = units.metric ? layout::formatInches(0.0625, false, units) : u"1/16″"_s;
    auto *moves = new QWidget(this);
    new ui::FlowLayout(moves, ui::theme().spacing.xs);
    const auto add = [&](QWidget *control) { moves->layout()->addWidget(control); };
    ui::IconButton *pushLeft = boxMoveButton(
        moves, "layoutSlideLeft", u"keyboard_double_arrow_left"_s, texts::laySlideLeft(l10n));
    ui::IconButton *left = boxMoveButton(
        moves, "layoutNudgeLeft", u"chevron_left"_s, texts::layNudgeLeft(l10n, half, sixteenth));
    ui::IconButton *right = boxMoveButton(
        moves, "layoutNudgeRight", u"chevron_right"_s, texts::layNudgeRight(l10n, half, sixteenth));
    ui::IconButton *pushRight = boxMoveButton(
        moves, "layoutSlideRight", u"keyboard_double_arrow_right"_s, texts::laySlideRight(l10n));
    auto *copy = new ui::Button(texts::layDuplicate(l10n), ui::Button::Variant::Text, moves);
    copy->setObjectName(u"layoutDuplicate"_s);
    copy->setIconName(u"content_copy"_s);
    auto *remove = new ui::Button(texts::layRemove(l10n), ui::Button::Variant::Text, moves);
    remove->setObjectName(u"layoutRemove"_s);
    remove->setIconName(u"delete"_s);
    remove->setDestructive(true);
    // This order is the order on screen: the two moves to the left, the two to the right, then
    // copy and remove.
    for (QWidget *control : QList<QWidget *> { pushLeft, left, right, pushRight, copy, remove })
        add(control);
    _content->addWidget(moves);
    // The sign gives the direction, negative for left. These connections end when their buttons
    // are deleted, so a rebuild connects the new buttons without doubling any action.
    connect(pushLeft, &ui::IconButton::clicked, this, [this] { _state.slide(-1); });
    connect(left, &ui::IconButton::clicked, this, [this] { _state.nudge(-0.5); });
    connect(right, &ui::IconButton::clicked, this, [this] { _state.nudge(0.5); });
    connect(pushRight, &ui::IconButton::clicked, this, [this] { _state.slide(1); });
    connect(copy, &ui::Button::clicked, this, [this] { _state.duplicate(); });
    connect(remove, &ui::Button::clicked, this, [this] { _state.remove(); });
}
