#pragma once

#include "state/subscription.h"

#include <QLabel>
#include <QString>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whole seconds as the design time reads: "12 min", "2 h", "1 h 5 min"; seconds never show.
QString formatDesignTime(qint64 seconds);

/// The kitchen card's line of the project's design time: the signed-in user's own, or the
/// team's for who may see it; nothing until a minute has been counted.
class ProjectDesignTime : public QLabel {
    Q_OBJECT

public:
    ProjectDesignTime(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();

    state::Scope &_scope;
    QString _projectId;
    state::Subscription _watch;
};
