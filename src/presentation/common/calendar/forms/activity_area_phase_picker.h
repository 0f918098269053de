#pragma once

#include "presentation/common/calendar/forms/area_phase_selection.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
namespace state {
class Container;
using Scope = Container;
} // namespace state

// The chips that tie an activity to areas of the project's latest countertop drawing and to one
// of its phases. Empty without a project, or when the project has neither. The owner keeps the
// selection: a change is reported and handed back with `setSelection`.
class ActivityAreaPhasePicker : public QWidget {
    Q_OBJECT
public:
    ActivityAreaPhasePicker(state::Scope &scope, const AppLocalizations &l10n,
        std::function<void(const AreaPhaseSelection &)> onChanged, QWidget *parent = nullptr);

    void setProject(const std::optional<QString> &projectId);
    void setSelection(const AreaPhaseSelection &selection);

private:
    void render();
    QWidget *chipRow(const QString &title);

    state::Scope &_scope;
    std::function<void(const AreaPhaseSelection &)> _onChanged;
    QString _projectId;
    AreaPhaseSelection _selection;
    state::Subscription _project;
    state::Subscription _phases;
    QWidget *_content = nullptr;
    QString _phasesTitle;
    QString _areasTitle;
};
