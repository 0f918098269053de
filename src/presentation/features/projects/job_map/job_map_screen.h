#pragma once

#include "data/models/projects/project.h"

#include "state/subscription.h"
#include "ui/next_turn_call.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>

class HolderArea;
class QVBoxLayout;
class UniversalMap;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's active jobs on a map, coloured by stage: stage chips choose what shows, a
/// summary counts the jobs shown and those without coordinates, and a strip of cards (or, once
/// a job is selected, a panel about it) runs along the bottom.
class JobMapScreen : public QWidget {
    Q_OBJECT
public:
    explicit JobMapScreen(state::Scope &scope, QWidget *parent = nullptr);
    ~JobMapScreen() override;

    [[nodiscard]] const QSet<ProjectStage> &chosenStages() const { return _chosen; }
    [[nodiscard]] std::optional<QString> selectedProject() const { return _selected; }
    /// The map while jobs are on it, else null.
    [[nodiscard]] UniversalMap *map() const;

signals:
    /// A job's page is being opened.
    void projectOpened(const QString &projectId);

private:
    void scheduleRender();
    void render();
    [[nodiscard]] QWidget *buildLoaded(const QList<Project> &projects);
    [[nodiscard]] QWidget *buildMapArea(const QList<Project> &onMap, int withoutLocation);
    void select(const QString &projectId);
    void open(const QString &projectId);
    void reload();

    state::Scope &_scope;
    QSet<ProjectStage> _chosen;
    std::optional<QString> _selected;
    QVBoxLayout *_body;
    HolderArea *_area;
    QPointer<UniversalMap> _map;
    ui::NextTurnCall _renderSoon { this, [this] { render(); } };
    state::Subscription _projects;
};
