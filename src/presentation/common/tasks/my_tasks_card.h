#pragma once

#include "data/models/calendar/task.h"
#include "l10n/app_localizations.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QWidget>

class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class IconButton;
} // namespace ui

/// Which of the card's lists shows: the user's own tasks or those asked of others, open or
/// completed.
struct MyTasksView {
    bool requested = false;
    bool completed = false;
    bool operator==(const MyTasksView &) const = default;
};

/// A failure's text as the card's body shows it: at most 160 characters, then "…".
QString shortenedTaskError(const QString &text);

/// The dashboard's card of tasks: up to six tasks of one of four lists, each opening its
/// actions, and a button that creates a task. The dashboard keeps whether it is folded: the
/// card says when its fold button is pressed and is told with `setCollapsed`.
class MyTasksCard : public QWidget {
    Q_OBJECT
public:
    MyTasksCard(state::Scope &scope, bool collapsed, QWidget *parent = nullptr);

    [[nodiscard]] MyTasksView view() const { return _view; }
    void setView(MyTasksView view);
    void setCollapsed(bool collapsed);
    [[nodiscard]] bool isCollapsed() const { return _collapsed; }

signals:
    void collapseToggled();

private:
    QWidget *buildHeader();
    QWidget *buildFilters();
    void watchList();
    void render(const state::AsyncValue<QList<Task>> &tasks);
    void showBody(QWidget *body);
    void createTask();
    void complete(const Task &task);

    state::Scope &_scope;
    AppLocalizations _l10n;
    MyTasksView _view;
    bool _collapsed;
    state::Subscription _tasks;
    QWidget *_filters;
    QWidget *_content;
    QVBoxLayout *_bodyLayout;
    QWidget *_body = nullptr;
    QList<QWidget *> _expandedOnly;
    QList<QWidget *> _groups;
};
