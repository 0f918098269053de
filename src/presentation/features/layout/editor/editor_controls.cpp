/*
 * Builds the editor's side controls and ties them to the shared LayoutEditorState. Placing a box,
 * selecting a wall and choosing a height go straight to the state, while choosing a line, editing
 * a wall and importing leave as signals. In the other direction refresh copies the state into the
 * widgets, and has to run after a change for them to follow it. Lines, wall chips and palette are
 * each guarded by a key of what was last shown, so a refresh without changes keeps their widgets.
 */
#include "presentation/features/layout/editor/editor_controls.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/domain/wall_corners.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_drawing_titles.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_sheets_reports.h"
#include "presentation/common/catalog/catalog_lines.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"
#include "presentation/features/layout/editor/sku_search_field.h"
#include "presentation/features/layout/line_prices/line_price_notice.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/dropdown.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The segments are built from these lists in this order, and a selected segment is turned back
// into a height by its index, so the order links what is shown to what is set.
const QList<double> kWallHeights { 30, 36, 42 };
const QList<double> kTallHeights { 84, 96 };

QLabel *controlsHeading(QWidget *parent, const char *name, const ui::TextStyle &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ui::theme().font(style));
    return label;
}

ui::SegmentedButton *heightChoice(QWidget *parent, const char *name, const QList<double> &heights)
{
    auto *choice = new ui::SegmentedButton(parent);
    choice->setObjectName(QString::fromLatin1(name));
    // Adds one segment per height, so segment numbers equal list indexes; the text follows the
    // shop's current units.
    for (const double height : heights)
        choice->addSegment(layout::formatInches(height, false, layout::ShopUnits::current()));
    return choice;
}

} // namespace

// The headings, height choices, palette and search take _tools as their parent. Members are
// initialised in the order the class declares them, so _tools has to stay declared ahead of them.
EditorControls::EditorControls(LayoutEditorState &state, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _line(new ui::Dropdown(QString(), this))
    , _prices(new LinePriceNotice(state, this))
    , _wallsTitle(controlsHeading(this, "layoutWallsTitle", ui::theme().text.titleMedium))
    , _walls(new QWidget(this))
    , _import(new ui::Button(QString(), ui::Button::Variant::Text, this))
    , _tools(new QWidget(this))
    , _toolsTitle(controlsHeading(_tools, "layoutAddBoxesTitle", ui::theme().text.titleMedium))
    , _wallHeightLabel(controlsHeading(_tools, "layoutWallHeightLabel", ui::theme().text.bodySmall))
    , _wallHeight(heightChoice(_tools, "layoutWallHeight", kWallHeights))
    , _tallHeightLabel(controlsHeading(_tools, "layoutTallHeightLabel", ui::theme().text.bodySmall))
    , _tallHeight(heightChoice(_tools, "layoutTallHeight", kTallHeights))
    , _palette(new QWidget(_tools))
    , _search(new SkuSearchField(_tools))
{
    setObjectName(u"layoutControls"_s);
    const ui::Theme &theme = ui::theme();
    _line->setObjectName(u"layoutLine"_s);
    _walls->setObjectName(u"layoutWallChips"_s);
    new ui::FlowLayout(_walls, theme.spacing.xs);
    _palette->setObjectName(u"layoutPalette"_s);
    auto *paletteLayout = new QVBoxLayout(_palette);
    paletteLayout->setContentsMargins({});

    auto *tools = new QVBoxLayout(_tools);
    tools->setContentsMargins({});
    tools->setSpacing(theme.spacing.sm);
    tools->addWidget(_toolsTitle);
    tools->addWidget(_wallHeightLabel);
    tools->addWidget(_wallHeight, 0, Qt::AlignLeft);
    tools->addWidget(_tallHeightLabel);
    tools->addWidget(_tallHeight, 0, Qt::AlignLeft);
    tools->addWidget(_palette);
    tools->addWidget(_search);
    // The search starts hidden because the palette is the default; refresh swaps the two according
    // to _compact.
    _search->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(theme.spacing.md);
    layout->addWidget(_line);
    layout->addWidget(_prices);
    layout->addWidget(_wallsTitle);
    layout->addWidget(_walls);
    layout->addWidget(_import, 0, Qt::AlignLeft);
    layout->addWidget(_tools);

    connect(_prices, &LinePriceNotice::starterRatesRequested, this,
        &EditorControls::starterRatesRequested);
    connect(_prices, &LinePriceNotice::readyCatalogRequested, this,
        &EditorControls::readyCatalogRequested);
    _import->setObjectName(u"layout-import-prokitchen-empty"_s);
    _import->setIconName(u"upload"_s);
    connect(_import, &QAbstractButton::clicked, this, &EditorControls::importRequested);
    connect(_search, &SkuSearchField::chosen, this,
        [this](const layout::CatalogItem &item) { _state.place(item); });
    // The choice is only announced here; the state is not touched. A line equal to the current one
    // is dropped, and with no current line any non-empty choice passes, because an empty optional
    // equals no string.
    connect(_line, &ui::Dropdown::currentIndexChanged, this, [this] {
        const QString chosen = _line->currentValue().toString();
        if (!chosen.isEmpty() && chosen != _state.lineId())
            emit lineChosen(chosen);
    });
    // Segment 2 gives 42. The 30 is returned only for an index outside the list, and an empty
    // selection leaves the height as it is.
    connect(_wallHeight, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &on) {
        if (!on.isEmpty())
            _state.setWallHeight(kWallHeights.value(*on.begin(), 30));
    });
    connect(_tallHeight, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &on) {
        if (!on.isEmpty())
            _state.setTallHeight(kTallHeights.value(*on.begin(), 84));
    });
}

// Texts are set anew on each call, so a language change shows up at the next refresh. The blocks
// guarded by a key have the language or their translated labels in that key for the same reason.
void EditorControls::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    _line->setLabel(texts::layLine(l10n));
    refreshLines();
    _prices->refresh();
    _wallsTitle->setText(texts::layWalls(l10n));
    rebuildWalls();
    _import->setText(texts::pkImport(l10n));
    // Import is offered here only while the drawing has no walls.
    _import->setVisible(_state.doc().walls().isEmpty());
    // Boxes are added to an area, so the tools stay hidden until one is selected.
    _tools->setVisible(_state.areaId().has_value());
    _toolsTitle->setText(texts::layAddBoxes(l10n));
    _wallHeightLabel->setText(texts::layWallHeight(l10n));
    _tallHeightLabel->setText(texts::layTallHeight(l10n));
    // Turns the stored height back into its segment: 36 is at index 1 of the wall heights, so the
    // middle segment is selected.
    _wallHeight->setSelected({ int(kWallHeights.indexOf(_state.wallHeight())) });
    _tallHeight->setSelected({ int(kTallHeights.indexOf(_state.tallHeight())) });
    _palette->setVisible(!_compact);
    _search->setVisible(_compact);
    // Only the visible one of the two pickers is filled. Switching back from compact goes through
    // refresh again, which lets the palette catch up with items that changed in the meantime.
    if (_compact)
        _search->setItems(_state.paletteItems());
    else
        rebuildPalette();
}

void EditorControls::setCompact(bool compact)
{
    if (compact == _compact)
        return;
    _compact = compact;
    refresh();
}

void EditorControls::refreshLines()
{
    const AppLocalizations l10n = pageTexts(this);
    QStringList shown;
    for (const CatalogLine &line : _state.lines())
        shown.append(line.id + u'|' + lineLabel(line, l10n));
    // Each line enters the key with its id and its label, so a renamed or translated line rebuilds
    // the list just as an added one does.
    const QString key = shown.join(u'\n');
    if (key != _shownLines) {
        _shownLines = key;
        // Clearing and filling a dropdown moves its current index. Without the blocker that would
        // reach the handler in the constructor and could announce a line nobody chose.
        const QSignalBlocker quiet(_line);
        _line->clear();
        for (const CatalogLine &line : _state.lines())
            _line->addItem(lineLabel(line, l10n), line.id);
    }
    const QSignalBlocker quiet(_line);
    // The selection is set on every call, even when the entries were kept, since the current line
    // can change on its own. Without a matching entry findData returns -1, the index for no
    // selection.
    _line->setCurrentIndex(_line->comboBox()->findData(_state.lineId().value_or(QString())));
}

void EditorControls::rebuildWalls()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    QStringList labels;
    const QList<layout::LayoutWall> &walls = _state.doc().walls();
    for (qsizetype i = 0; i < walls.size(); ++i)
        labels.append(texts::layWallChip(
            l10n, i + 1, layout::formatInches(walls.at(i).lengthIn, true, units)));
    // The key covers the numbered lengths, the selected area and the language. The area belongs in
    // it because the checked state is set only when a chip is created, so selecting another wall
    // has to rebuild the row.
    const QString key
        = labels.join(u'\n') + u'#' + _state.areaId().value_or(QString()) + l10n.languageCode();
    if (key == _shownWalls)
        return;
    _shownWalls = key;
    deleteLayoutItems(_walls->layout());
    for (qsizetype i = 0; i < walls.size(); ++i) {
        // The id is copied for the handlers below, which run long after this loop and must not
        // depend on an index into a list that may have changed.
        const QString id = walls.at(i).id;
        auto *chip = new ui::Chip(labels.at(i), ui::Chip::Kind::Choice, _walls);
        chip->setObjectName(u"layoutWallChip"_s + QString::number(i + 1));
        chip->setChecked(_state.areaId() == id);
        connect(chip, &ui::Chip::clicked, this, [this, id] { _state.selectArea(id); });
        _walls->layout()->addWidget(chip);
        auto *edit = new ui::IconButton(u"edit"_s, ui::IconButton::Variant::Standard, _walls);
        edit->setObjectName(u"layoutWallEdit"_s + QString::number(i + 1));
        edit->setToolTip(texts::layEditWall(l10n));
        connect(edit, &ui::IconButton::clicked, this, [this, id] { emit wallEditRequested(id); });
        _walls->layout()->addWidget(edit);
    }
    // The chip for adding a wall appears once there is at least one. It shares a signal with the
    // edit buttons but passes no wall id.
    if (!walls.isEmpty()) {
        auto *add = new ui::Chip(texts::layAddWall(l10n), ui::Chip::Kind::Action, _walls);
        add->setObjectName(u"layoutAddWall"_s);
        add->setIconName(u"add"_s);
        connect(add, &ui::Chip::clicked, this, [this] { emit wallEditRequested(QString()); });
        _walls->layout()->addWidget(add);
    }
}

void EditorControls::rebuildPalette()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    QList<layout::CatalogItem> items = _state.paletteItems();
    // An item without a width sorts as 0 and so comes first; items of equal width keep the order
    // the state gave them.
    std::ranges::stable_sort(items,
        [](const auto &a, const auto &b) { return a.widthIn.value_or(0) < b.widthIn.value_or(0); });
    QStringList ids;
    for (const layout::CatalogItem &item : std::as_const(items))
        ids.append(item.id);
    // The ids are joined in sorted order, so a change in the order of the items rebuilds the
    // palette as well.
    const QString key = ids.join(u',') + u'#' + l10n.languageCode();
    if (key == _shownPalette)
        return;
    _shownPalette = key;
    deleteLayoutItems(_palette->layout());
    // This list fixes the order of the sections. A kind without items gets no heading, and an item
    // of a kind not named here gets no tile.
    for (const QString &kind : { u"base"_s, u"vanity"_s, u"wall"_s, u"tall"_s }) {
        QList<layout::CatalogItem> ofKind;
        for (const layout::CatalogItem &item : std::as_const(items)) {
            if (item.kind == kind)
                ofKind.append(item);
        }
        if (ofKind.isEmpty())
            continue;
        QLabel *title = controlsHeading(_palette, "layoutPaletteKind", ui::theme().text.labelLarge);
        title->setText(kindLabel(l10n, kind));
        _palette->layout()->addWidget(title);
        auto *row = new QWidget(_palette);
        new ui::FlowLayout(row, ui::theme().spacing.xs);
        for (const layout::CatalogItem &item : std::as_const(ofKind)) {
            // Corner boxes get no tile, because they are placed at a particular corner, through
            // the chips of the corner panel.
            if (layout::cornerTypeForSku(item.sku))
                continue;
            const QString width
                = item.widthIn ? layout::formatInches(*item.widthIn, false, units) : u"—"_s;
            auto *tile = new ui::Chip(item.sku + u"  "_s + width, ui::Chip::Kind::Action, row);
            tile->setObjectName(u"layoutPalette-"_s + item.sku);
            tile->setToolTip(item.widthIn ? item.sku + u" · "_s + width : item.sku);
            // The item is captured by value, as ofKind and items are local and gone when the tile
            // is clicked.
            connect(tile, &ui::Chip::clicked, this, [this, item] { _state.place(item); });
            row->layout()->addWidget(tile);
        }
        _palette->layout()->addWidget(row);
    }
}
