/*
 * Keeps three pages in a stack and shows one of them according to the session. Each session from
 * the watch goes through choose, a static function without side effects, and follow brings the
 * chosen page to the front. All pages exist from the start, so switching keeps their state.
 */
#include "presentation/common/permissions/permission_guard.h"

#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/widgets.h"

#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGuardLoaderSize = 40;

} // namespace

PermissionGuard::PermissionGuard(
    state::Scope &scope, Test test, QWidget *child, QWidget *fallback, QWidget *parent)
    : QWidget(parent)
    , _test(std::move(test))
    , _stack(new QStackedLayout(this))
    , _loader(new AppLoader(kGuardLoaderSize))
    , _child(child)
    , _fallback(fallback)
{
    setObjectName(u"permissionGuard"_s);
    _loader->setObjectName(u"permissionGuardLoader"_s);
    auto *centred = new QWidget;
    auto *centre = new QVBoxLayout(centred);
    centre->addWidget(_loader, 0, Qt::AlignCenter);
    _stack->addWidget(centred);
    _stack->addWidget(_child);
    _stack->addWidget(_fallback);
    // Starts after the pages are in the stack, because follow can only select pages that were
    // added.
    _session = state::watch(
        scope, authProvider, this, [this](const AuthState &session) { follow(session); });
}

QWidget *PermissionGuard::shown() const
{
    return _stack->currentWidget();
}

PermissionGuard::Choice PermissionGuard::choose(const AuthState &session, const Test &test)
{
    // The test is not run on an unsettled session, so the fallback does not flash up during
    // sign-in.
    if (session.status == AuthStatus::initial || session.status == AuthStatus::loading)
        return Choice::loader;
    return test(session) ? Choice::child : Choice::fallback;
}

void PermissionGuard::follow(const AuthState &session)
{
    switch (choose(session, _test)) {
    case Choice::loader:
        // The stack holds the frame around the loader, not the loader itself, so the frame is what
        // must be selected.
        _stack->setCurrentWidget(_loader->parentWidget());
        break;
    case Choice::child:
        _stack->setCurrentWidget(_child);
        break;
    case Choice::fallback:
        _stack->setCurrentWidget(_fallback);
        break;
    }
}
