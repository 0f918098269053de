/*
 * Shows area names as chips by matching the activity's area ids against the project's latest
 * countertop drawing. The constructor sets up an empty flow layout and watches the project;
 * `render` then rebuilds all the chips from the provider's current value. `_shown` is filled in
 * the same pass, so it matches the chips and also decides whether the widget is visible.
 */
#include "presentation/common/schedule/activity_area_chips.h"

#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/schedule/activity_row_parts.h"
#include "presentation/common/widgets/labels/pill_label.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QHash>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kAreaChipFillOpacity = 0.6;
constexpr int kAreaChipSpacing = 4;

} // namespace

ActivityAreaChips::ActivityAreaChips(state::Scope &scope, std::optional<QString> projectId,
    QStringList areaIds, bool compact, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _areaIds(std::move(areaIds))
    , _compact(compact)
{
    setObjectName(u"activityAreaChips"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, kAreaChipSpacing, 0, 0);
    auto *holder = new QWidget;
    _flow = new ui::FlowLayout(holder, kAreaChipSpacing);
    _flow->setContentsMargins(0, 0, 0, 0);
    column->addWidget(holder);
    // Leaving before the watch is set keeps `render` from running without a project, since it
    // dereferences `_projectId` unchecked.
    if (_areaIds.isEmpty() || !_projectId || _projectId->isEmpty()) {
        hide();
        return;
    }
    _project = state::watch(
        scope, projectDetailProvider(*_projectId), this, [this](const auto &) { render(); });
}

QStringList ActivityAreaChips::shownNames() const
{
    return _shown;
}

void ActivityAreaChips::render()
{
    // Taking an item out of a layout hands over the item but does not delete its widget, so both
    // are deleted here. An empty layout returns null, which ends the loop.
    while (QLayoutItem *item = _flow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _shown.clear();
    const auto project = _scope.read(projectDetailProvider(*_projectId));
    QHash<QString, QString> names;
    // With no project value yet, or no drawing, the map stays empty, every id is skipped and the
    // widget hides.
    if (project.hasValue() && project.value().latestCountertopDrawing) {
        for (const auto &area : project.value().latestCountertopDrawing->areas()) {
            if (area.id)
                names.insert(*area.id, area.name);
        }
    }
    const ui::Theme &theme = ui::theme();
    // Chips follow the order of `_areaIds`, not that of the drawing. For ids a, x, b and a drawing
    // that knows b and a, the chips are a, b.
    for (const QString &id : _areaIds) {
        const auto name = names.constFind(id);
        if (name == names.cend())
            continue;
        PillLabel *chip = schedulePill(
            *name,
            [] { return ui::withAlpha(ui::theme().colors.primaryContainer, kAreaChipFillOpacity); },
            [] { return ui::theme().colors.onPrimaryContainer; },
            _compact ? QMargins(6, 2, 6, 2) : QMargins(8, 3, 8, 3));
        chip->setObjectName(u"activityAreaChip"_s);
        // The font is fixed when the chip is made, whereas the colour lambdas above look up the
        // theme whenever they are called.
        chip->setFont(theme.font(
            (_compact ? theme.text.labelSmall : theme.text.labelMedium).withWeight(500)));
        _flow->addWidget(chip);
        _shown.append(*name);
    }
    // Hiding the whole widget also removes the top margin, which would otherwise leave a gap in
    // the row.
    setVisible(!_shown.isEmpty());
}
