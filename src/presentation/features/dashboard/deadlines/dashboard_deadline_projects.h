#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <optional>
#include <vector>

class DashboardSection;
struct SummaryQuote;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The dashboard card of the open projects due within a week or overdue, then the quotes that
/// expire soon or wait for the client's answer; each opens its page.
class DashboardDeadlineProjects : public QWidget {
    Q_OBJECT
public:
    explicit DashboardDeadlineProjects(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    [[nodiscard]] QWidget *body(bool seesQuotes);
    [[nodiscard]] QWidget *quoteTile(const SummaryQuote &quote, bool followUp);

    state::Scope &_scope;
    DashboardSection *_section;
    std::vector<state::Subscription> _watched;
    std::optional<state::Subscription> _summary;
    bool _summaryWatched = false;
};
