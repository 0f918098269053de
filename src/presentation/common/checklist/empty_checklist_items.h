#pragma once

#include "presentation/common/checklist/checklist_template.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <functional>

struct JobWorkflowSettings;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What a checklist without custom items shows: the offer to apply the company's default
/// checklist, or the way to set one up; both with a way to add an item by hand. While the
/// company's settings load, or when they fail, it shows nothing.
class EmptyChecklistItems : public QWidget {
    Q_OBJECT
public:
    /// `applyTemplates` runs the template flow for the company's templates; `addItem` adds one
    /// item by hand.
    EmptyChecklistItems(state::Scope &scope,
        std::function<void(const ChecklistTemplates &)> applyTemplates,
        std::function<void()> addItem, QWidget *parent = nullptr);

private:
    void fill(const JobWorkflowSettings &settings);

    std::function<void(const ChecklistTemplates &)> _applyTemplates;
    std::function<void()> _addItem;
    state::Subscription _settingsWatch;
    QWidget *_box = nullptr;
};
