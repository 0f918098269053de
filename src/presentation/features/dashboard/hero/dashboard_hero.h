#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <optional>
#include <vector>

class HeroBriefing;
class HighlightedText;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The head of the dashboard: the user's avatar, the greeting, the company's name, the actions
/// on wide windows and the briefing, beside the name on large windows and below it otherwise.
class DashboardHero : public QWidget {
    Q_OBJECT
public:
    explicit DashboardHero(state::Scope &scope, QWidget *parent = nullptr);

    /// Shows `actions` at the hero's right end (the hero takes it as a child).
    void showActions(QWidget *actions);
    [[nodiscard]] bool briefingBesideTitle() const { return _briefingPlaced.value_or(false); }
    /// Whether the company's name opens the company switch (the user has several).
    [[nodiscard]] bool offersCompanySwitch() const { return _canSwitch; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void placeBriefing();

    state::Scope &_scope;
    QWidget *_avatarSlot;
    HighlightedText *_greeting;
    HighlightedText *_title;
    QLabel *_switchChevron;
    QHBoxLayout *_titleRow;
    QVBoxLayout *_column;
    QHBoxLayout *_actionsSlot;
    HeroBriefing *_briefing;
    std::optional<bool> _briefingPlaced;
    bool _canSwitch = false;
    std::vector<state::Subscription> _watched;
};
