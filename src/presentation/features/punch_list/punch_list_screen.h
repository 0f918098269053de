#pragma once

#include "data/models/projects/punch_item.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QWidget>

class FloatingPageButton;
class HolderArea;

/// A project's punch list: how many items are still open, one tile per item, and the sheets
/// that add an item, mark one fixed, reopen it or delete it.
class PunchListScreen : public QWidget {
    Q_OBJECT
public:
    PunchListScreen(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *buildList(const QList<PunchItem> &items);
    void add();
    void act(const PunchItem &item);
    void fix(const PunchItem &item);
    void confirmDelete(const PunchItem &item);

    state::Scope &_scope;
    QString _projectId;
    HolderArea *_area;
    FloatingPageButton *_addButton;
    state::Subscription _watch;
};
