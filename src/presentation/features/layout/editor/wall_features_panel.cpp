/*
 * Shows the openings of the current wall and the sizes of the selected appliance as chips, and
 * turns clicks on them into document changes. Each change takes the same path: a wall or box id is
 * read from the shared editor state, the layout domain code builds a changed document from the
 * current one, and that document is set on the state as a whole. Nothing here redraws after such a
 * change, so it shows once refresh() runs again. Dialogs can outlive the panel or the state, so
 * what they return is applied only after checking what is still there.
 */
#include "presentation/features/layout/editor/wall_features_panel.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/kitchen_features.h"
#include "features/layout/domain/layout_errors.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_wall_features.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/appliance_dialog.h"
#include "presentation/features/layout/editor/appliance_sizes.h"
#include "presentation/features/layout/editor/inches_dialog.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/opening_dialog.h"

#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Null when no area is current or when the current area is not a wall, such as a side of an
// island. The pointer leads into the document's own list, so callers copy the wall's id before
// they open a dialog or connect a chip.
const layout::LayoutWall *shownWall(const LayoutEditorState &state)
{
    if (!state.areaId())
        return nullptr;
    for (const layout::LayoutWall &wall : state.doc().walls()) {
        if (wall.id == *state.areaId())
            return &wall;
    }
    return nullptr;
}

// The selected box when it is an appliance standing on the shown wall.
const layout::BoxPlacement *selectedAppliance(const LayoutEditorState &state, const QString &wallId)
{
    // Null also covers a selected cabinet that is no appliance and an appliance on another wall;
    // the size row is hidden in these cases.
    if (!state.selectedId())
        return nullptr;
    for (const layout::BoxPlacement &box : state.doc().placements()) {
        if (box.id == *state.selectedId() && box.appliance && box.wallId == wallId)
            return &box;
    }
    return nullptr;
}

bool sameInches(double a, double b)
{
    // Widths are doubles that may come from arithmetic or typed text, so an exact comparison could
    // leave a matching size unchecked. 30 and 30.0000001 count as the same, 30 and 30.001 do not.
    return std::abs(a - b) < 0.000001;
}

} // namespace

WallFeaturesPanel::WallFeaturesPanel(LayoutEditorState &state, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _title(new QLabel(this))
    , _chips(new QWidget(this))
    , _applianceTitle(new QLabel(this))
    , _sizes(new QWidget(this))
{
    setObjectName(u"layoutWallFeatures"_s);
    _title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    // The flow layout becomes the layout of the chip holder, which is how refresh() reaches it
    // again through layout().
    new ui::FlowLayout(_chips, ui::theme().spacing.xs);
    _applianceTitle->setObjectName(u"layoutApplianceTitle"_s);
    _applianceTitle->setFont(ui::theme().font(ui::theme().text.labelLarge));
    new ui::FlowLayout(_sizes, ui::theme().spacing.xs);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_title);
    layout->addWidget(_chips);
    layout->addWidget(_applianceTitle);
    layout->addWidget(_sizes);
}

// Builds a text key from everything the chips show and rebuilds them only when it differs from the
// last one, so calling this often is cheap.
void WallFeaturesPanel::refresh()
{
    const layout::LayoutWall *wall = shownWall(_state);
    // Visibility is set before the early returns. The key survives hiding, so coming back to an
    // unchanged wall shows the chips that are already there.
    setVisible(wall != nullptr);
    if (!wall)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    QStringList labels;
    for (const layout::WallOpening &opening : wall->openings) {
        // Each entry is the opening's id, a bar and the chip's text. The list serves twice: joined
        // as part of the key, and split again below to build the chips.
        labels.append(opening.id + u'|'
            + texts::wfOpeningChip(l10n,
                opening.isDoor() ? texts::wfDoor(l10n) : texts::wfWindow(l10n),
                layout::formatInches(opening.widthIn, false, units),
                layout::formatInches(opening.offsetIn, false, units)));
    }
    const layout::BoxPlacement *appliance = selectedAppliance(_state, wall->id);
    // The selected appliance's size belongs to the key because it decides which size chip is
    // checked. A depth of -1 marks a box without its own depth: box a1, 30 wide, gives "a1 30 -1".
    const QString applianceKey = appliance
        ? appliance->id + u' ' + QString::number(appliance->widthIn) + u' '
            + QString::number(appliance->depthIn.value_or(-1))
        : QString();
    // The language code makes a language change rebuild the chips even when the wall is the same.
    const QString key = wall->id + labels.join(u'\n') + applianceKey + u'\n' + l10n.languageCode();
    if (key == _shown)
        return;
    _shown = key;
    _title->setText(texts::wfTitle(l10n));
    deleteLayoutItems(_chips->layout());
    auto *add = new ui::Chip(texts::wfAddOpening(l10n), ui::Chip::Kind::Action, _chips);
    add->setObjectName(u"layoutAddOpening"_s);
    add->setIconName(u"window"_s);
    // The id passed here is meant to match no opening, which makes editOpening() start a new one.
    connect(add, &ui::Chip::clicked, this, [this] { editOpening(QString()); });
    _chips->layout()->addWidget(add);
    auto *addAppliance = new ui::Chip(texts::wfAddAppliance(l10n), ui::Chip::Kind::Action, _chips);
    addAppliance->setObjectName(u"layoutAddAppliance"_s);
    addAppliance->setIconName(u"kitchen"_s);
    connect(addAppliance, &ui::Chip::clicked, this, &WallFeaturesPanel::addAppliance);
    _chips->layout()->addWidget(addAppliance);
    // The handlers below run long after this call, when the wall pointer may no longer be valid,
    // so they keep the id.
    const QString wallId = wall->id;
    for (const QString &entry : std::as_const(labels)) {
        // Only the first bar separates: "o1|a|b" gives the id "o1" and the text "a|b". An id must
        // therefore hold no bar itself.
        const QString id = entry.section(u'|', 0, 0);
        auto *chip = new ui::Chip(entry.section(u'|', 1), ui::Chip::Kind::Input, _chips);
        chip->setObjectName(u"layoutOpening-"_s + id);
        connect(chip, &ui::Chip::clicked, this, [this, id] { editOpening(id); });
        connect(chip, &ui::Chip::deleteRequested, this, [this, wallId, id] {
            _state.set(
                layout::KitchenFeatures(_state.planner()).removeOpening(_state.doc(), wallId, id));
        });
        _chips->layout()->addWidget(chip);
    }
    // Called with null as well, since that is what clears and hides the sizes of an appliance no
    // longer selected.
    showApplianceSizes(appliance);
}

void WallFeaturesPanel::showApplianceSizes(const layout::BoxPlacement *appliance)
{
    deleteLayoutItems(_sizes->layout());
    _applianceTitle->setVisible(appliance != nullptr);
    _sizes->setVisible(appliance != nullptr);
    // The inner dereference relies on selectedAppliance(), which returns only boxes whose
    // appliance is set.
    const layout::ApplianceSpec *spec
        = appliance ? layout::applianceSpecOf(*appliance->appliance) : nullptr;
    if (!spec)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const QString kind = spec->key;
    const QString boxId = appliance->id;
    const bool depthChoice = applianceHasDepthChoice(kind);
    _applianceTitle->setText(texts::wfAppliance(l10n, kind));
    for (const auto &[sizeWidth, depth] : spec->sizesIn()) {
        const double width = sizeWidth; // clang before 16 cannot capture a structured binding
        auto *chip = new ui::Chip(
            applianceSizeLabel(l10n, kind, width, depth), ui::Chip::Kind::Choice, _sizes);
        chip->setObjectName(u"layoutApplianceWidth-"_s + applianceSizeName(kind, width, depth));
        // Depth counts only for kinds offered in several depths. A box without its own depth is
        // compared with the chip's depth itself, so it matches on width alone.
        chip->setChecked(sameInches(appliance->widthIn, width)
            && (!depthChoice || sameInches(appliance->depthIn.value_or(depth), depth)));
        // For kinds without a depth choice no depth is handed on, so the resize call can tell "not
        // chosen" from a number.
        const std::optional<double> newDepth = depthChoice ? std::optional(depth) : std::nullopt;
        connect(chip, &ui::Chip::clicked, this,
            [this, boxId, width, newDepth] { resize(boxId, width, newDepth); });
        _sizes->layout()->addWidget(chip);
    }
    auto *custom = new ui::Chip(texts::wfCustom(l10n), ui::Chip::Kind::Action, _sizes);
    custom->setObjectName(u"layoutApplianceCustom"_s);
    const double startIn = appliance->widthIn;
    connect(custom, &ui::Chip::clicked, this, [this, boxId, startIn] {
        // The panel may be destroyed while the dialog is open; the guarded pointer turns null then
        // and the answer is dropped.
        QPointer self(this);
        const std::optional<double> width
            = InchesDialog::ask(this, texts::wfCustom(pageTexts(this)), startIn);
        if (self && width)
            resize(boxId, *width, std::nullopt);
    });
    _sizes->layout()->addWidget(custom);
}

// Shared by the size chips and the custom width. The domain call takes the depth before the width,
// the reverse of this method's own order.
void WallFeaturesPanel::resize(const QString &boxId, double widthIn, std::optional<double> depthIn)
{
    try {
        _state.set(layout::KitchenFeatures(_state.planner())
                       .resizeAppliance(_state.doc(), boxId, depthIn, widthIn));
    } catch (const layout::LayoutGeometryException &) {
        // A refused resize leaves the document and thus the key as they were, and refresh() would
        // return early. Clearing the key forces a rebuild, so the check marks follow the box's
        // real size again instead of the clicked chip.
        _shown.clear();
        refresh();
        SnackBarHelper::showError(this, texts::wfBlocked(pageTexts(this)));
    }
}

void WallFeaturesPanel::addAppliance()
{
    const layout::LayoutWall *wall = shownWall(_state);
    if (!wall)
        return;
    const QString wallId = wall->id;
    // The id is taken before the dialog opens, so the same one names the box in the new document
    // and selects it afterwards.
    const QString id = _state.newId(u"a"_s);
    QPointer<LayoutEditorState> state(&_state);
    const layout::KitchenFeatures features(_state.planner());
    const double fallbackHeightIn = _state.wallHeight();
    // The dialog gets a function that builds a changed document and does not touch the state. It
    // reads the document when called, not when the dialog was opened.
    AddAppliance add = [state, features, id, wallId, fallbackHeightIn](
                           const QString &kind, double widthIn, double depthIn) {
        return features.placeAppliance(
            state->doc(), kind, id, wallId, depthIn, fallbackHeightIn, widthIn);
    };
    QPointer self(this);
    const std::optional<layout::LayoutDocument> changed
        = ApplianceDialog::ask(this, std::move(add));
    if (!self || !state || !changed)
        return;
    // The document goes first, because the box with this id exists in the state only from then on.
    _state.set(*changed);
    _state.selectBox(id);
}

void WallFeaturesPanel::editOpening(const QString &openingId)
{
    const layout::LayoutWall *wall = shownWall(_state);
    if (!wall)
        return;
    const QString wallId = wall->id;
    // A copy, so the dialog does not depend on the document's list staying in place. It stays
    // empty when the id matches nothing, and that means a new opening.
    std::optional<layout::WallOpening> opening;
    for (const layout::WallOpening &candidate : wall->openings) {
        if (candidate.id == openingId)
            opening = candidate;
    }
    QPointer<LayoutEditorState> state(&_state);
    const layout::KitchenFeatures features(_state.planner());
    OpeningActions actions {
        .freeOffset =
            [state, features, wallId](const layout::WallOpening &candidate) {
                // An offset of 0 stands in when no free place is found or the state is gone.
                return state ? features.freeOffset(state->doc(), wallId, candidate).value_or(0)
                             : 0.0;
            },
        .save =
            [state, features, wallId](const layout::WallOpening &candidate) {
                return features.putOpening(state->doc(), wallId, candidate);
            },
        .remove = {},
    };
    // Removal is offered only for an opening that exists; for a new one the action stays empty.
    if (opening) {
        actions.remove = [state, features, wallId, openingId] {
            return features.removeOpening(state->doc(), wallId, openingId);
        };
    }
    QPointer self(this);
    // A fresh id is passed in both cases, along with the existing opening if there is one.
    const std::optional<layout::LayoutDocument> changed
        = OpeningDialog::ask(this, opening, _state.newId(u"o"_s), std::move(actions));
    if (self && state && changed)
        _state.set(*changed);
}
