#pragma once

#include "data/models/projects/kanban_stage_ref.h"
#include "data/models/projects/project_requests.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The project page's actions on its project: each sends its request and tells the user how it
/// went; the write's change notice reloads what it changed. Results that arrive after the page
/// went are dropped.
class ProjectPageActions : public QObject {
    Q_OBJECT
public:
    /// `printing` hears when printing starts and ends.
    ProjectPageActions(
        QWidget *page, state::Scope &scope, QString projectId, std::function<void(bool)> printing);

    void deleteProject();
    void addNote();
    void moveToStage(KanbanStageRef stage, std::optional<QString> stageName,
        std::optional<StageMoveOptions> options);
    void generateInvoice();
    void printJobHeader();
    void generateCode();
    void editCode(std::optional<QString> current);
    /// "client" or "account"; the account only goes with "account".
    void changeBillTo(QString type, std::optional<QString> accountId);
    /// Asks whom the project is for and links that client or business account.
    void linkClient();

private:
    QCoro::Task<> removeProject();
    QCoro::Task<> sendNote();
    QCoro::Task<> sendStage(KanbanStageRef stage, std::optional<QString> stageName,
        std::optional<StageMoveOptions> options);
    QCoro::Task<> printHeader();
    QCoro::Task<> sendCode(std::optional<QString> current);
    QCoro::Task<> sendBillTo(QString type, std::optional<QString> accountId);
    QCoro::Task<> sendClientLink();
    /// Runs `work`; a failure shows the catalogue's text for it.
    void run(std::function<QCoro::Task<>()> work);

    QPointer<QWidget> _page;
    state::Scope &_scope;
    QString _projectId;
    std::function<void(bool)> _printing;
};
