#pragma once

#include "data/models/projects/project.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the header asks of the page.
struct ProjectHeaderActions {
    std::function<void(std::optional<QString> current)> editCode;
    std::function<void()> generateCode;
    std::function<void(QString type, std::optional<QString> accountId)> changeBillTo;
    /// Links a client to a project without one, or changes the project's client.
    std::function<void()> linkClient;
};

/// Who the job is for and where it is: its code, client and ways to reach them, title,
/// priority, account and bill-to choice, and the job-site address. It keeps nothing: each
/// change is sent and the page fetches the project again.
class ProjectHeaderCard : public QWidget {
    Q_OBJECT
public:
    ProjectHeaderCard(state::Scope &scope, Project project, ProjectHeaderActions actions,
        QWidget *parent = nullptr);

private:
    QWidget *codeLine();
    QWidget *clientBlock();
    QWidget *linkClientTile();
    QWidget *titleLine();
    QWidget *priorityChip();
    QWidget *accountBlock();
    QWidget *addressRow(const QString &address);
    void launch(const QUrl &uri);
    /// The e-mail actions for the client's address: the compose dialog for the project or the
    /// mail program.
    void writeTo(const QString &address);
    void pickPriority(QWidget *anchor);
    void rename();
    void patch(nlohmann::ordered_json fields);

    state::Scope &_scope;
    Project _project;
    ProjectHeaderActions _actions;
};
