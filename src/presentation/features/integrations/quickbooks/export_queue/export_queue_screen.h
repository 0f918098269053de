#pragma once

#include "state/subscription.h"

#include <QStringList>
#include <QWidget>

class HolderArea;
struct QueueRow;
class QueueListView;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
}

/// The orders waiting for their export to QuickBooks: the user chooses some and exports them in
/// one request. The choice outlives a reload for the orders still queued.
class ExportQueueScreen : public QWidget {
    Q_OBJECT
public:
    explicit ExportQueueScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] const QStringList &selection() const { return _selection; }

private:
    void render();
    QWidget *buildList(const QList<QueueRow> &rows);
    void choose(QStringList selection);
    void exportSelected();
    void showExportBar();

    state::Scope &_scope;
    HolderArea *_body;
    QueueListView *_list = nullptr;
    ui::Button *_export;
    QStringList _selection;
    bool _exporting = false;
    state::Subscription _queue;
    state::Subscription _visibility;
};
