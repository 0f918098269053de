#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project's CompanyCam photos: while the project is linked to a CompanyCam project, a way
/// to bring that project's photos into the project's files; otherwise a way to make a
/// CompanyCam project for the job. The backend alone talks to CompanyCam.
class CompanyCamProjectPanel : public QWidget {
    Q_OBJECT
public:
    CompanyCamProjectPanel(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *linkContent(bool linked);
    void linkToNewProject();
    void pullPhotos();

    state::Scope &_scope;
    QString _projectId;
    HolderArea *_area;
    state::Subscription _link;
};
