/*
 * Shows a project's phases and drawing areas as two rows of checkable chips and reports what a
 * click would make of the selection. Two subscriptions call `render` when the project or its
 * phases change, and `render` reads both values afresh and rebuilds the chips from nothing. A
 * click does not touch the stored selection: the new one goes to the owner, who hands it back
 * through `setSelection`, and that draws it.
 */
#include "presentation/common/calendar/forms/activity_area_phase_picker.h"

#include "data/models/projects/project.h"
#include "data/models/projects/project_phase.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/project_phases_provider.h"

#include "state/container.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct PickerArea {
    QString id;
    QString name;
};

// A project that has no value yet, or has no countertop drawing, counts as one without areas.
// Areas lacking an id are left out, since the selection records areas by id.
QList<PickerArea> drawingAreasOf(const state::AsyncValue<Project> &project)
{
    QList<PickerArea> areas;
    if (!project.hasValue() || !project.value().latestCountertopDrawing)
        return areas;
    for (const DrawingAreaSummary &area : project.value().latestCountertopDrawing->areas()) {
        if (area.id && !area.id->isEmpty())
            areas.append({ *area.id, area.name });
    }
    return areas;
}

} // namespace

ActivityAreaPhasePicker::ActivityAreaPhasePicker(state::Scope &scope, const AppLocalizations &l10n,
    std::function<void(const AreaPhaseSelection &)> onChanged, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _onChanged(std::move(onChanged))
    , _phasesTitle(texts::phasesTitle(l10n))
    , _areasTitle(texts::areasOptional(l10n))
{
    setObjectName(u"activityAreaPhasePicker"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // An explicit hide keeps the empty picker out of sight even when its parent is shown; `render`
    // brings it back once there are chips.
    hide();
}

void ActivityAreaPhasePicker::setProject(const std::optional<QString> &projectId)
{
    // No project and an empty id are treated alike.
    const QString id = projectId.value_or(QString());
    if (id == _projectId)
        return;
    // The id has to be in place before the watches start, because `render` uses it to choose which
    // providers to read.
    _projectId = id;
    _project = {};
    _phases = {};
    if (!id.isEmpty()) {
        _project = state::watch(_scope, projectDetailProvider(id), this,
            [this](const state::AsyncValue<Project> &) { render(); });
        _phases = state::watch(_scope, projectPhasesProvider(id), this,
            [this](const state::AsyncValue<QList<ProjectPhase>> &) { render(); });
    }
    // Draws whatever the providers hold already, and clears and hides the picker when the project
    // was taken away.
    render();
}

void ActivityAreaPhasePicker::setSelection(const AreaPhaseSelection &selection)
{
    if (selection == _selection)
        return;
    _selection = selection;
    render();
}

// Adds a title and an empty flow row to `_content`, whose layout must therefore be set first. The
// chips are the caller's to add, through the returned row's layout.
QWidget *ActivityAreaPhasePicker::chipRow(const QString &title)
{
    auto *label = new QLabel(title, _content);
    label->setFont(ui::theme().font(ui::theme().text.labelLarge));
    _content->layout()->addWidget(label);
    auto *row = new QWidget(_content);
    new ui::FlowLayout(row);
    _content->layout()->addWidget(row);
    return row;
}

void ActivityAreaPhasePicker::render()
{
    if (_content) {
        // The chip whose click brought us here may still be running its signal.
        layout()->removeWidget(_content);
        // Deferred deletion leaves the old chips alive until the event loop runs again, so they
        // are hidden at once to keep them from showing beside the new ones.
        _content->hide();
        _content->deleteLater();
        _content = nullptr;
    }
    if (_projectId.isEmpty()) {
        hide();
        return;
    }
    const QList<PickerArea> areas = drawingAreasOf(_scope.read(projectDetailProvider(_projectId)));
    const auto phasesValue = _scope.read(projectPhasesProvider(_projectId));
    const QList<ProjectPhase> phases
        = phasesValue.hasValue() ? phasesValue.value() : QList<ProjectPhase>();
    // One kind of chip is enough to show the picker. With neither, the function ends while
    // `_content` is still null, which the next call relies on.
    setVisible(!areas.isEmpty() || !phases.isEmpty());
    if (areas.isEmpty() && phases.isEmpty())
        return;
    QStringList knownAreas;
    for (const PickerArea &area : areas)
        knownAreas.append(area.id);
    _content = new QWidget(this);
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 0, 0, 0);
    layout()->addWidget(_content);
    if (!phases.isEmpty()) {
        QWidget *row = chipRow(_phasesTitle);
        for (const ProjectPhase &phase : phases) {
            auto *chip = new ui::Chip(phase.name, ui::Chip::Kind::Filter, row);
            chip->setObjectName(u"phaseChip_"_s + phase.id);
            chip->setCheckable(true);
            chip->setChecked(_selection.phaseId == phase.id);
            row->layout()->addWidget(chip);
            // The phase and the known area ids are captured by value because the click comes long
            // after this function's lists are gone. `_selection` is read at the time of the click.
            connect(chip, &ui::Chip::clicked, this, [this, phase, knownAreas](bool chosen) {
                _onChanged(withPhase(_selection, phase.id, phase.areaIds, knownAreas, chosen));
            });
        }
    }
    if (!areas.isEmpty()) {
        QWidget *row = chipRow(_areasTitle);
        for (const PickerArea &area : areas) {
            auto *chip = new ui::Chip(area.name, ui::Chip::Kind::Filter, row);
            chip->setObjectName(u"areaChip_"_s + area.id);
            chip->setCheckable(true);
            chip->setChecked(_selection.areaIds.contains(area.id));
            row->layout()->addWidget(chip);
            connect(chip, &ui::Chip::clicked, this, [this, id = area.id](bool chosen) {
                _onChanged(withArea(_selection, id, chosen));
            });
        }
    }
}
