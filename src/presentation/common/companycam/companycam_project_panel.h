#pragma once

#include "presentation/common/companycam/companycam_writes_holder.h"
#include "presentation/common/feedback/action_busy.h"

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class HolderArea;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project's CompanyCam project: while the company is connected, a search for the
/// CompanyCam project to link the job to, or one made for it in CompanyCam; once linked, the
/// pull of its photos into the project's files and the unlink. The backend alone talks to
/// CompanyCam.
class CompanyCamProjectPanel : public QWidget {
    Q_OBJECT
public:
    CompanyCamProjectPanel(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *notConnected();
    QWidget *searchContent();
    QWidget *linkedContent(const CompanyCamProject &linked);
    void showFound();
    void search();
    void link(std::optional<QString> companyCamProjectId);
    void unlink();
    void pullPhotos();

    state::Scope &_scope;
    QString _projectId;
    HolderArea *_area;
    ActionBusy _busy;
    QString _query;
    QList<CompanyCamProject> _found;
    QPointer<QVBoxLayout> _foundRows;
    state::Subscription _status;
    state::Subscription _link;
};
