#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <functional>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the progress card's tabs ask of the page.
struct ProjectProgressActions {
    std::function<void()> addNote;
    /// The stage strip of the Progress tab, built by the page.
    std::function<QWidget *()> stageIndicator;
};

/// The card of the project's progress, timeline, e-mail log and change history, one tab each.
class ProjectProgressCard : public QWidget {
    Q_OBJECT
public:
    ProjectProgressCard(state::Scope &scope, QString projectId, ProjectProgressActions actions,
        QWidget *parent = nullptr);
    ~ProjectProgressCard() override;

private:
    QWidget *timelineTab();
    QWidget *historyTab();
    void showTimeline();
    void showHistory();

    state::Scope &_scope;
    QString _projectId;
    ProjectProgressActions _actions;
    HolderArea *_timelineArea = nullptr;
    HolderArea *_historyArea = nullptr;
    state::Subscription _bundle;
    state::Subscription _auditLogs;
};
