#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

class QStackedWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class FloatingActionButton;
}

/// The company's lead sources: each one's address to paste into a web form, its column, its
/// switch and field mapping; a new source from the floating button.
class LeadSourcesScreen : public QWidget {
    Q_OBJECT
public:
    explicit LeadSourcesScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// Asks for a new source's name and column and creates it.
    void createSource();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    QWidget *buildList();
    QCoro::Task<> create(QString name, std::optional<QString> kanbanStageId);
    void placeButton();

    state::Scope &_scope;
    QStackedWidget *_body;
    ui::FloatingActionButton *_new;
    state::Subscription _sources;
};
