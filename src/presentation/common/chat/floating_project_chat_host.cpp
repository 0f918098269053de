#include "presentation/common/chat/floating_project_chat_host.h"

#include "presentation/common/chat/floating_project_chat_provider.h"
#include "presentation/common/chat/floating_project_chat_window.h"
#include "presentation/common/chat/project_chat_panel_provider.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include "state/widgets.h"

#include <QEvent>
#include <QWidget>

FloatingProjectChatHost::FloatingProjectChatHost(state::Scope &scope, QWidget *host)
    : QObject(host)
    , _scope(scope)
    , _host(host)
{
    host->installEventFilter(this);
    _request = state::watch(_scope, floatingProjectChatProvider, this,
        [this](const std::optional<FloatingProjectChatRequest> &) { follow(); });
    _session = state::listen(_scope, signedInAuthUserProvider, this,
        [this](const auto &, const std::optional<AuthUser> &user) {
            if (!user)
                _scope.notifier(floatingProjectChatProvider)->close();
        });
}

FloatingProjectChatHost::~FloatingProjectChatHost() = default;

void FloatingProjectChatHost::follow()
{
    const auto request = _scope.read(floatingProjectChatProvider);
    // Nothing asked for and nothing shown yet: the window is built when a chat is first asked for.
    if (!request && !_window)
        return;
    watchUnread(request ? request->projectId : QString());
    window()->show(request);
}

// The unread total counts as 0 while it loads or after a failure.
void FloatingProjectChatHost::watchUnread(const QString &projectId)
{
    if (projectId == _unreadProject)
        return;
    _unreadProject = projectId;
    _unread = {};
    window()->setUnread(0);
    if (projectId.isEmpty())
        return;
    _unread = state::watch(_scope, projectUnreadCountProvider(projectId), this,
        [this](const state::AsyncValue<ProjectUnreadCounts> &counts) {
            window()->setUnread(counts.hasValue() && !counts.isLoading() && !counts.hasError()
                    ? counts.valueOr({}).total
                    : 0);
        });
}

bool FloatingProjectChatHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _host && event->type() == QEvent::Resize && _window)
        _window->place();
    return QObject::eventFilter(watched, event);
}

FloatingProjectChatWindow *FloatingProjectChatHost::window()
{
    if (!_window)
        _window = new FloatingProjectChatWindow(_scope, _host);
    return _window;
}
