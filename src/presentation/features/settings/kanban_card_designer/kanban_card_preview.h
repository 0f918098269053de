#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The board's card of the first project of the first column that has one, drawn with the
/// user's fields and the company's styles as they are now, 320 wide; a hint without projects.
class KanbanCardPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCardWidth = 320;

    explicit KanbanCardPreview(state::Scope &scope, QWidget *parent = nullptr);

    /// Whether a project's card is drawn (the hint shows otherwise).
    [[nodiscard]] bool showsCard() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    state::Scope &_scope;
    QLabel *_hint;
    std::vector<state::Subscription> _subscriptions;
};
