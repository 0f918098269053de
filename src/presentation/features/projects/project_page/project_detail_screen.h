#pragma once

#include "core/router/app_route_observer.h"
#include "presentation/features/projects/project_page/project_page_arrangement.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QString>
#include <QWidget>

class AppLoader;
class ProjectCardsView;
class ProjectPageActions;
class QScrollArea;
class QStackedLayout;
struct Project;

namespace ui {
class IconButton;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How the page was opened: the project and whether a chat should open over it.
struct ProjectDetailArgs {
    QString id;
    bool openChat = false;
    bool openClientChat = false;
};

/// Everything about one project: its header and the cards the user and the company allow, in
/// one list on narrow windows and in columns on wide ones, with the page's menu of actions.
class ProjectDetailScreen : public QWidget, public RouteAware {
    Q_OBJECT
public:
    ProjectDetailScreen(state::Scope &scope, ProjectDetailArgs args,
        const router::RouteState &route, QWidget *parent = nullptr);
    ~ProjectDetailScreen() override;

    void didPopNext() override;
    /// Fetches the page again; the cards keep their data until the new data arrives.
    void refreshData();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *titleBar();
    void render();
    QWidget *failureView(const std::exception_ptr &failure);
    QWidget *pageView();
    QWidget *buildCard(ProjectDetailCardId card);
    QWidget *deleteButton();
    QWidget *stageIndicator();
    void arrange();
    [[nodiscard]] QList<ProjectDetailCardId> switchedOffCards() const;
    void openMenu();
    void chooseMenuEntry(const QString &value);
    void openSplitPhases();
    void duplicate();
    void openChatOnce(const Project &project);
    void setPrinting(bool printing);
    void showBody(QWidget *body);

    state::Scope &_scope;
    ProjectDetailArgs _args;
    bool _chatHandled = false;
    bool _clientChatHandled = false;
    bool _mayDelete = false;
    ProjectPageActions *_actions;
    QStackedLayout *_stack = nullptr;
    QWidget *_body = nullptr;
    QScrollArea *_scroll = nullptr;
    ProjectCardsView *_cards = nullptr;
    ui::IconButton *_menu = nullptr;
    AppLoader *_printingIndicator = nullptr;
    state::Subscription _bundle;
    state::Subscription _prefs;
    state::Subscription _rows;
    state::Subscription _company;
};
