/*
 * Lists the islands and peninsulas of the kitchen as cards and lets the user add, turn, edit,
 * restyle, select and remove them. Clicks lead to layout functions that return a whole new
 * document, which is set on the shared editor state; the current area there decides which side
 * chip is checked and which wall a peninsula is added to. The cards are rebuilt only when a key
 * made from their contents changes. Nothing here redraws after a change to the state, so refresh()
 * has to run again for it to show.
 */
#include "presentation/features/layout/islands/island_panel.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/island_planning.h"
#include "features/layout/domain/layout_errors.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/domain/wall_layout_engine.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/layout_editor.h"
#include "l10n/texts/layout_islands_checks.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/layout_editor_texts.h"
#include "presentation/features/layout/islands/island_run_dialog.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto kRunNotice = 4s;

ui::IconButton *cardAction(
    QWidget *parent, const QString &name, const QString &icon, const QString &tip)
{
    auto *button = new ui::IconButton(icon, ui::IconButton::Variant::Standard, parent);
    button->setObjectName(name);
    button->setToolTip(tip);
    return button;
}

// Peninsulas do not count, so a kitchen with nothing but peninsulas shows no drag hint.
bool hasIsland(const layout::LayoutDocument &doc)
{
    return std::ranges::any_of(doc.runs(),
        [](const layout::FreestandingRun &run) { return run.type == layout::RunType::island; });
}

} // namespace

// The titles and chips start without text; refresh() fills them in, so it has to run once before
// the panel is readable.
IslandPanel::IslandPanel(LayoutEditorState &state, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _title(plainTextLabel(this, "layoutIslandsTitle", ui::theme().text.titleMedium))
    , _addIsland(new ui::Chip(QString(), ui::Chip::Kind::Action, this))
    , _addPeninsula(new ui::Chip(QString(), ui::Chip::Kind::Action, this))
    , _runs(new QWidget(this))
    , _dragHint(plainTextLabel(this, "layoutIslandDragHint", ui::theme().text.bodySmall))
{
    setObjectName(u"layoutIslandPanel"_s);
    const ui::Theme &theme = ui::theme();
    _addIsland->setObjectName(u"layout-add-island"_s);
    _addIsland->setIconName(u"add"_s);
    _addPeninsula->setObjectName(u"layout-add-peninsula"_s);
    _addPeninsula->setIconName(u"add"_s);
    auto *chips = new QWidget(this);
    auto *chipRow = new ui::FlowLayout(chips, theme.spacing.xs);
    chipRow->addWidget(_addIsland);
    chipRow->addWidget(_addPeninsula);
    _runs->setObjectName(u"layoutRunCards"_s);
    auto *runs = new QVBoxLayout(_runs);
    runs->setContentsMargins({});
    runs->setSpacing(theme.spacing.sm);
    keepMutedText(_dragHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(theme.spacing.sm);
    layout->addWidget(_title);
    layout->addWidget(chips);
    layout->addWidget(_runs);
    layout->addWidget(_dragHint);

    connect(_addIsland, &ui::Chip::clicked, this, &IslandPanel::addIsland);
    connect(_addPeninsula, &ui::Chip::clicked, this, &IslandPanel::addPeninsula);
    // Cards take colours and spacing from the theme while they are built, and the theme is not
    // part of the key. Without clearing the key, refresh() would keep cards in the old colours.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        _shown.clear();
        refresh();
    });
}

void IslandPanel::refresh()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::LayoutDocument &doc = _state.doc();
    _title->setText(texts::layIslands(l10n));
    _addIsland->setText(texts::layAddIsland(l10n));
    // An island needs at least one wall in the document; addIsland() makes the same check again.
    _addIsland->setEnabled(!doc.walls().isEmpty());
    _addPeninsula->setText(texts::layAddPeninsula(l10n));
    _addPeninsula->setEnabled(peninsulaWall().has_value());
    // The hint names a distance of one inch, written in the shop's units.
    _dragHint->setText(texts::layIslandDragHint(
        l10n, layout::formatInches(1, false, layout::ShopUnits::current())));
    _dragHint->setVisible(hasIsland(doc));
    rebuildRuns();
}

// The current wall if there is one, otherwise the last wall of the document. With walls w1, w2 and
// w3 and an island's side selected, no wall matches the area and w3 is chosen. None only when
// there are no walls, which also disables the chip.
std::optional<QString> IslandPanel::peninsulaWall() const
{
    const QList<layout::LayoutWall> &walls = _state.doc().walls();
    for (const layout::LayoutWall &wall : walls) {
        if (wall.id == _state.areaId())
            return wall.id;
    }
    return walls.isEmpty() ? std::nullopt : std::optional(walls.last().id);
}

void IslandPanel::rebuildRuns()
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::LayoutDocument &doc = _state.doc();
    QStringList parts;
    // The run's JSON covers the values stored in it. The line's name is looked up elsewhere and
    // added, so a changed name rebuilds the card even when the run is the same.
    for (const layout::FreestandingRun &run : doc.runs())
        parts.append(QString::fromStdString(run.toJson().dump()) + _state.lineName(run.lineId));
    // The current area is included because it decides which side chip is checked, and the language
    // because the cards hold translated text.
    const QString key = parts.join(u'\n') + u'#' + _state.areaId().value_or(QString())
        + l10n.languageCode() + QString::number(doc.walls().size());
    if (key == _shown)
        return;
    _shown = key;
    deleteLayoutItems(_runs->layout());
    for (qsizetype i = 0; i < doc.runs().size(); ++i)
        _runs->layout()->addWidget(runCard(int(i), doc.runs().at(i)));
}

// The index only gives the card and its buttons their object names, such as layout-run-0-edit for
// the first run. The handlers hold the run or its id, never the index, which shifts when an
// earlier run is removed.
QWidget *IslandPanel::runCard(int index, const layout::FreestandingRun &run)
{
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    const layout::LayoutDocument &doc = _state.doc();
    const QString prefix = u"layout-run-"_s + QString::number(index);
    auto *card = new ui::Card(ui::Card::Variant::Outlined, _runs);
    card->setObjectName(prefix);

    auto *header = new QHBoxLayout;
    QLabel *title = plainTextLabel(card, "layoutRunTitle", ui::theme().text.labelLarge);
    title->setText(texts::layRunTitle(l10n, runLabel(l10n, doc, run),
        layout::formatInches(run.lengthIn, true, units),
        layout::formatInches(run.bodyDepthIn(), false, units)));
    header->addWidget(title, 1);
    // Only an island can be turned; a peninsula's card has no such button.
    if (run.type == layout::RunType::island) {
        auto *turn = cardAction(
            card, prefix + u"-rotate"_s, u"rotate_90_degrees_cw"_s, texts::layRotate(l10n));
        // The handler keeps a copy of the run as it was when the card was built. A change to the
        // run's JSON changes the key, and the next refresh() replaces the card and its copy.
        connect(turn, &ui::IconButton::clicked, this, [this, run] { rotate(run); });
        header->addWidget(turn);
    }
    auto *edit = cardAction(card, prefix + u"-edit"_s, u"edit"_s, texts::layEditRun(l10n));
    connect(edit, &ui::IconButton::clicked, this, [this, run] { this->edit(run); });
    header->addWidget(edit);
    auto *remove = cardAction(card, prefix + u"-delete"_s, u"delete"_s, texts::delete_(l10n));
    remove->setContentColor(ui::theme().colors.error);
    connect(remove, &ui::IconButton::clicked, this, [this, id = run.id] { removeRun(id); });
    header->addWidget(remove);
    card->contentLayout()->addLayout(header);

    // A run without a line of its own shows the text for an inherited look instead of a line name.
    const QString line = run.lineId ? _state.lineName(run.lineId) : texts::layRunInherit(l10n);
    auto *look = new ui::Button(
        texts::layRunLookOf(l10n, texts::layRunLook(l10n), line), ui::Button::Variant::Text, card);
    look->setObjectName(prefix + u"-look"_s);
    look->setIconName(u"palette"_s);
    // The panel does not choose the look itself; it only passes on which run was asked for.
    connect(look, &ui::Button::clicked, this, [this, id = run.id] { emit lookRequested(id); });
    card->contentLayout()->addWidget(look, 0, Qt::AlignLeft);

    auto *sides = new QWidget(card);
    auto *sideRow = new ui::FlowLayout(sides, ui::theme().spacing.xs);
    const std::pair<layout::RunSide, QString> named[] {
        { layout::RunSide::work, texts::layKitchenSideChip(l10n) },
        { layout::RunSide::seat, texts::laySeatingSideChip(l10n) },
    };
    for (const auto &[side, label] : named) {
        const QString sideId = run.sideId(side);
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Choice, sides);
        // Takes the part of the side's id after its last colon, so an id ending in ":x" on the
        // first card gives "layout-run-0-x".
        chip->setObjectName(prefix + u'-' + sideId.section(u':', -1));
        chip->setChecked(_state.areaId() == sideId);
        connect(chip, &ui::Chip::clicked, this, [this, sideId] { _state.selectArea(sideId); });
        sideRow->addWidget(chip);
    }
    card->contentLayout()->addWidget(sides);
    return card;
}

// Selects the kitchen side of the new island once the document is set, so that it becomes the area
// being worked on.
void IslandPanel::addIsland()
{
    if (_state.doc().walls().isEmpty())
        return;
    const QString id = _state.newId(u"isl"_s);
    _state.set(layout::addIsland(_state.planner(), _state.doc(), id));
    // The document is read again after set(), and its last run is taken to be the one just added.
    // The check keeps last() from being called on an empty list.
    if (!_state.doc().runs().isEmpty())
        _state.selectArea(_state.doc().runs().last().sideId(layout::RunSide::work));
}

void IslandPanel::addPeninsula()
{
    // The wall is looked up at the click, not remembered from the last refresh(), so it fits the
    // current selection.
    const std::optional<QString> wall = peninsulaWall();
    if (!wall)
        return;
    const QString id = _state.newId(u"pen"_s);
    _state.set(layout::addPeninsula(_state.planner(), _state.doc(), id, *wall));
    if (!_state.doc().runs().isEmpty())
        _state.selectArea(_state.doc().runs().last().sideId(layout::RunSide::work));
}

void IslandPanel::rotate(const layout::FreestandingRun &run)
{
    // The remainder keeps the angle below a full turn: 270 + 90 = 360 becomes 0. A turned island
    // that does not fit is refused in apply().
    apply(run.copyWith({ .rotation = (run.rotation + 90) % 360 }));
}

void IslandPanel::edit(const layout::FreestandingRun &run)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString title
        = texts::layRunEditTitle(l10n, runLabel(l10n, _state.doc(), run), texts::layEditRun(l10n));
    QPointer self(this);
    const std::optional<layout::FreestandingRun> edited = IslandRunDialog::ask(this, title, run);
    // The edit is also dropped when the panel was hidden while the dialog was open.
    if (!self || !edited || !isVisible())
        return;
    try {
        // Bad measures are caught here because apply() handles only runs that do not fit, which is
        // another exception with another message.
        edited->validate();
    } catch (const layout::LayoutArgumentError &) {
        SnackBarHelper::showError(this,
            layout::ShopUnits::current().metric ? texts::layBadLengthMetric(l10n)
                                                : texts::layBadLength(l10n),
            kRunNotice);
        return;
    }
    apply(*edited);
}

// When the run does not fit, updateRun() throws before set() is reached, so the document stays as
// it was and only the message appears.
void IslandPanel::apply(const layout::FreestandingRun &run)
{
    try {
        _state.set(layout::updateRun(_state.planner(), _state.doc(), run));
    } catch (const layout::LayoutGeometryException &) {
        SnackBarHelper::showError(this, texts::layRunNoFit(pageTexts(this)), kRunNotice);
    }
}

void IslandPanel::removeRun(const QString &runId)
{
    // Has to be looked up before the removal; afterwards the document no longer holds the run that
    // the current area belongs to.
    const std::optional<layout::RunArea> selected
        = _state.doc().runOf(_state.areaId().value_or(QString()));
    const bool onThisRun = selected && selected->run.id == runId;
    _state.set(layout::removeRun(_state.planner(), _state.doc(), runId));
    // A selection on a wall or on another run is left alone.
    if (!onThisRun)
        return;
    // The current area would otherwise still name a side of the removed run. The first wall takes
    // over, or no area at all when there are no walls.
    const QList<layout::LayoutWall> &walls = _state.doc().walls();
    _state.selectArea(walls.isEmpty() ? std::nullopt : std::optional(walls.first().id));
}
