#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/projects/project_phase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// A phase to create when a project is split: its name and the drawing areas and shapes it
/// groups. The area it covers is known here but not sent; the backend works it out.
struct NewProjectPhase {
    QStringList areaIds;
    QString name;
    QStringList shapeIds;
    std::optional<double> totalSqft;
};

/// The phases of projects: parts of one project that move through the pipeline on their own.
class ProjectPhaseDatasource : public BaseDataSource {
public:
    explicit ProjectPhaseDatasource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<ProjectPhase>> list(QString projectId);
    /// `fields` is sent as it stands: a new kanban stage, or the edited name, areas and shapes.
    QCoro::Task<ProjectPhase> update(QString phaseId, Json fields);
    /// `reassign` when an area moves from a phase that holds it already.
    QCoro::Task<QList<ProjectPhase>> split(
        QString projectId, QList<NewProjectPhase> phases, bool reassign);
    QCoro::Task<> deletePhase(QString phaseId);

private:
    std::shared_ptr<ApiClient> _client;
};
