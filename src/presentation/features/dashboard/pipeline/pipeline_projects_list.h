#pragma once

#include "data/models/projects/project.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The pipeline card's list mode: the company's projects a page at a time, without the board's
/// grouping or filters, each row opening its project. The page starts at 1 with every new list.
class PipelineProjectsList : public QWidget {
    Q_OBJECT
public:
    PipelineProjectsList(
        state::Scope &scope, std::function<void(const Project &)> onTap, QWidget *parent = nullptr);

    [[nodiscard]] int requestedPage() const { return _page; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void showPage(int page);
    void render();
    void setContent(QWidget *content);
    QWidget *buildRows();

    state::Scope &_scope;
    std::function<void(const Project &)> _onTap;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    int _page = 1;
    state::Subscription _watched;
};
