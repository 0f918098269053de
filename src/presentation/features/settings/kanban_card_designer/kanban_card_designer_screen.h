#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <vector>

class HolderArea;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
}

/// Which fields a project's card shows, and in what order in each zone (the user's own), and
/// the company's text style of each field, with the card drawn live above. Every change is
/// stored at once.
class KanbanCardDesignerScreen : public QWidget {
    Q_OBJECT
public:
    explicit KanbanCardDesignerScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// Whether the signed-in member may change the company's styles.
    [[nodiscard]] bool mayStyle() const;
    /// Opens the style editor of a field.
    void showStyleEditor(const QString &key);
    /// Runs a style change and shows "Error saving settings" when it is refused.
    void runStyleAction(std::function<QCoro::Task<void>()> change);

private:
    void render();
    QWidget *designer();
    QWidget *zoneSection(const QString &zone, const QString &heading);

    state::Scope &_scope;
    ui::Button *_resetStyles;
    HolderArea *_body;
    std::vector<state::Subscription> _subscriptions;
};
