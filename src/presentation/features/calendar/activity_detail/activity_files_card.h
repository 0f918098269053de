#pragma once

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class AppLocalizations;
class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

// Whose files the activity's files card shows.
enum class ActivityFileScope { Project, Activity, Inventory };

// What the card shows for the scope the user chose and what the activity has.
struct ActivityFilesPlan {
    ActivityFileScope shown;
    // The segments of the scope control, in their order; no control with fewer than two.
    QList<ActivityFileScope> segments;
};

// The project's files stand in for a scope with nothing behind it: the project scope without a
// project, the inventory without pieces. The chosen scope itself is kept.
[[nodiscard]] ActivityFilesPlan activityFilesPlan(
    ActivityFileScope chosen, bool hasProject, bool hasOwnFiles, bool hasInventory);
[[nodiscard]] QString activityFileScopeName(const AppLocalizations &l10n, ActivityFileScope scope);

// The visit's documents and photos: those of its folder in the project's files, its own, or the
// project's inventory pieces, as the user picks.
class ActivityFilesCard : public QWidget {
    Q_OBJECT
public:
    ActivityFilesCard(state::Scope &scope, QString activityId, std::optional<QString> projectId,
        QWidget *parent = nullptr);
    ~ActivityFilesCard() override;

    [[nodiscard]] ActivityFileScope chosen() const { return _chosen; }

private:
    void render();
    [[nodiscard]] ActivityFilesPlan plan() const;
    QWidget *buildBody(ActivityFileScope shown);
    QWidget *filesSection(ActivityFileScope shown, const QString &folder);
    QWidget *buildControl(const ActivityFilesPlan &plan);

    state::Scope &_scope;
    QString _activityId;
    std::optional<QString> _projectId;
    ActivityFileScope _chosen = ActivityFileScope::Project;
    QVBoxLayout *_layout;
    QPointer<QWidget> _shown;
    QString _shownKey;
    // The project of the folder followed; none inside: the activity's own root.
    std::optional<std::optional<QString>> _folderOf;
    state::Subscription _folder;
    state::Subscription _inventory;
    state::Subscription _ownFiles;
};
