#pragma once

#include "state/subscription.h"

#include <QObject>
#include <QPointer>

class FloatingProjectChatWindow;
class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Keeps the floating project chat over every page of `host`: it shows the window while a
/// project's chat is asked for, follows its unread count, and closes it when the user signs out.
class FloatingProjectChatHost : public QObject {
    Q_OBJECT
public:
    FloatingProjectChatHost(state::Scope &scope, QWidget *host);
    ~FloatingProjectChatHost() override;

    /// The window, built the first time a chat is asked for (or when this is called).
    [[nodiscard]] FloatingProjectChatWindow *window();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void watchUnread(const QString &projectId);

    state::Scope &_scope;
    QWidget *_host;
    QPointer<FloatingProjectChatWindow> _window;
    QString _unreadProject;
    state::Subscription _request;
    state::Subscription _session;
    state::Subscription _unread;
};
