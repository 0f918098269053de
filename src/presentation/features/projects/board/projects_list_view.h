#pragma once

#include "data/models/projects/project.h"
#include "presentation/common/projects/project_list_rows.h"

#include <QList>
#include <QScrollArea>
#include <QStringList>

/// The board's projects as a list of cards in the board's order. A tap opens the project, or
/// toggles it in selection mode; a long press starts selection.
class ProjectsListView : public QScrollArea {
    Q_OBJECT
public:
    ProjectsListView(const QList<Project> &cards, ProjectRowMoney money,
        const QStringList &selectedIds, bool selectionMode, QWidget *parent = nullptr);

    [[nodiscard]] QList<ProjectBoardRow *> rows() const;

signals:
    void projectTapped(const Project &project);
    void projectLongPressed(const Project &project);
};
