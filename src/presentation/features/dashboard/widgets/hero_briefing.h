#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <vector>

class BriefChip;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The hero's briefing: today's tasks, today's calendar and the overdue invoices as chips, each
/// shown by the right it needs.
class HeroBriefing : public QWidget {
    Q_OBJECT
public:
    explicit HeroBriefing(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    [[nodiscard]] bool shows(const QString &permission) const;

    state::Scope &_scope;
    BriefChip *_tasks;
    BriefChip *_today;
    BriefChip *_overdue;
    std::vector<state::Subscription> _watched;
};
