#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <optional>
#include <vector>

class BriefChip;
class ConnectChip;
struct AiAssistantAction;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The hero's briefing: today's tasks, today's calendar and the overdue invoices as chips, each
/// shown by the right it needs, then the links to Claude and (where it is offered) ChatGPT.
class HeroBriefing : public QWidget {
    Q_OBJECT
public:
    explicit HeroBriefing(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    [[nodiscard]] bool shows(const QString &permission) const;
    void showAssistant(
        ConnectChip *chip, const std::optional<AiAssistantAction> &action, const QColor &tint);

    state::Scope &_scope;
    BriefChip *_tasks;
    BriefChip *_today;
    BriefChip *_overdue;
    ConnectChip *_claude;
    ConnectChip *_chatgpt;
    std::vector<state::Subscription> _watched;
};
