#pragma once

#include "data/models/projects/project.h"

#include <QList>
#include <QSet>
#include <QWidget>

/// The chips above the job map: "All", then one per stage with its icon in its colour.
class JobMapStageFilterBar : public QWidget {
    Q_OBJECT
public:
    JobMapStageFilterBar(const QList<ProjectStage> &available, const QSet<ProjectStage> &chosen,
        QWidget *parent = nullptr);

signals:
    void chosenChanged(const QSet<ProjectStage> &chosen);
};

/// The count of projects on the map and, when some have no coordinates, how many.
class JobMapSummaryChip : public QWidget {
    Q_OBJECT
public:
    JobMapSummaryChip(int onMap, int withoutLocation, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The strip of project cards along the map's bottom edge: a single click selects a project,
/// a double click opens it.
class JobMapProjectStrip : public QWidget {
    Q_OBJECT
public:
    explicit JobMapProjectStrip(const QList<Project> &projects, QWidget *parent = nullptr);

signals:
    void projectSelected(const Project &project);
    void projectOpened(const Project &project);
};

/// The panel about one project: its name, stage, client and address; the cross closes it and
/// a click anywhere else opens the project.
class JobMapInfoPanel : public QWidget {
    Q_OBJECT
public:
    explicit JobMapInfoPanel(const Project &project, QWidget *parent = nullptr);

    [[nodiscard]] const Project &project() const { return _project; }

signals:
    void closed();
    void opened(const Project &project);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Project _project;
};
