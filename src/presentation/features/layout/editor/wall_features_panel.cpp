#include "presentation/features/layout/editor/wall_features_panel.h"

#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/kitchen_features.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/layout_wall_features.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/layout/editor/layout_editor_state.h"
#include "presentation/features/layout/editor/opening_dialog.h"

#include "ui/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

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

} // namespace

WallFeaturesPanel::WallFeaturesPanel(LayoutEditorState &state, QWidget *parent)
    : QWidget(parent)
    , _state(state)
    , _title(new QLabel(this))
    , _chips(new QWidget(this))
{
    setObjectName(u"layoutWallFeatures"_s);
    _title->setFont(ui::theme().font(ui::theme().text.titleSmall));
    new ui::FlowLayout(_chips, ui::theme().spacing.xs);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_title);
    layout->addWidget(_chips);
}

void WallFeaturesPanel::refresh()
{
    const layout::LayoutWall *wall = shownWall(_state);
    setVisible(wall != nullptr);
    if (!wall)
        return;
    const AppLocalizations l10n = pageTexts(this);
    const layout::ShopUnits &units = layout::ShopUnits::current();
    QStringList labels;
    for (const layout::WallOpening &opening : wall->openings) {
        labels.append(opening.id + u'|'
            + texts::wfOpeningChip(l10n,
                opening.isDoor() ? texts::wfDoor(l10n) : texts::wfWindow(l10n),
                layout::formatInches(opening.widthIn, false, units),
                layout::formatInches(opening.offsetIn, false, units)));
    }
    const QString key = wall->id + labels.join(u'\n') + l10n.languageCode();
    if (key == _shown)
        return;
    _shown = key;
    _title->setText(texts::wfTitle(l10n));
    deleteLayoutItems(_chips->layout());
    auto *add = new ui::Chip(texts::wfAddOpening(l10n), ui::Chip::Kind::Action, _chips);
    add->setObjectName(u"layoutAddOpening"_s);
    add->setIconName(u"window"_s);
    connect(add, &ui::Chip::clicked, this, [this] { editOpening(QString()); });
    _chips->layout()->addWidget(add);
    const QString wallId = wall->id;
    for (const QString &entry : std::as_const(labels)) {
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
}

void WallFeaturesPanel::editOpening(const QString &openingId)
{
    const layout::LayoutWall *wall = shownWall(_state);
    if (!wall)
        return;
    const QString wallId = wall->id;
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
                return state ? features.freeOffset(state->doc(), wallId, candidate).value_or(0)
                             : 0.0;
            },
        .save =
            [state, features, wallId](const layout::WallOpening &candidate) {
                return features.putOpening(state->doc(), wallId, candidate);
            },
        .remove = {},
    };
    if (opening) {
        actions.remove = [state, features, wallId, openingId] {
            return features.removeOpening(state->doc(), wallId, openingId);
        };
    }
    QPointer self(this);
    const std::optional<layout::LayoutDocument> changed
        = OpeningDialog::ask(this, opening, _state.newId(u"o"_s), std::move(actions));
    if (self && state && changed)
        _state.set(*changed);
}
