#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <coroutine>
#include <memory>

class QStackedLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The support sidebar's content: the support centre, ticket creation and a ticket's thread on
/// a page stack of its own, so the page beside it stays where it is. Closing the sidebar drops
/// the stack; the next opening starts again at the support centre.
class SupportPanel : public QWidget {
    Q_OBJECT
public:
    SupportPanel(state::Scope &scope, QWidget *parent = nullptr);
    ~SupportPanel() override;

    /// The pages on the stack, the support centre first.
    [[nodiscard]] int depth() const;
    /// Closes the top page, answering `result` to whoever opened it; the support centre stays.
    void pop(bool result = false);

    /// Resumes whoever awaits a page once it is popped.
    struct Waiter;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    /// Puts `page` on top under a bar with a way back; completes once it is popped.
    void push(QWidget *page, std::shared_ptr<Waiter> waiter);

    state::Scope &_scope;
    QStackedLayout *_stack;
    QList<std::shared_ptr<Waiter>> _waiters;
};
