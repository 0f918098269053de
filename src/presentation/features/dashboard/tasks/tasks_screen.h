#pragma once

#include "l10n/app_localizations.h"

#include <QList>
#include <QWidget>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class KeptTabPages;
class TaskListTab;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class TabBar;
} // namespace ui

/// The page of tasks: the user's, the ones asked of others, field issues and the closed ones,
/// one tab each. It creates tasks, and opens a task's discussion when given its id.
class TasksScreen : public QWidget {
    Q_OBJECT
public:
    TasksScreen(state::Scope &scope, std::optional<QString> discuss, QWidget *parent = nullptr);

    [[nodiscard]] TaskListTab *currentTab() const;

private:
    QWidget *buildHeader();
    void createTask();
    void sendNewTask(const nlohmann::ordered_json &fields);
    void openDiscussion(const QString &taskId);

    state::Scope &_scope;
    AppLocalizations _l10n;
    ui::TabBar *_tabBar;
    KeptTabPages *_pages;
};
