#pragma once

#include "state/subscription.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class FlowLayout;
}

/// The names of the kitchen areas an activity concerns, as chips, from the areas of its
/// project's latest countertop drawing; ids the drawing does not know are left out, and with
/// none left (or no project) it takes no room.
class ActivityAreaChips : public QWidget {
    Q_OBJECT
public:
    ActivityAreaChips(state::Scope &scope, std::optional<QString> projectId, QStringList areaIds,
        bool compact, QWidget *parent = nullptr);

    [[nodiscard]] QStringList shownNames() const;

private:
    void render();

    state::Scope &_scope;
    std::optional<QString> _projectId;
    QStringList _areaIds;
    bool _compact;
    ui::FlowLayout *_flow = nullptr;
    QStringList _shown;
    state::Subscription _project;
};
