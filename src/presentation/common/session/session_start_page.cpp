#include "presentation/common/session/session_start_page.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/server_reachability.h"
#include "presentation/common/navigation/deferred_screen.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/status/error_state.h"

#include "state/widgets.h"

#include <QEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SessionStartPage::SessionStartPage(state::Container &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _loading(makeLoadingPage(this))
{
    setObjectName(u"sessionStartPage"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(_loading);
    _session = state::watch(
        _scope, authProvider, this, [this](const AuthState &session) { render(session); });
}

void SessionStartPage::render(const AuthState &session)
{
    const bool waiting = session.waitingForServer && session.status == AuthStatus::loading;
    _loading->setVisible(!waiting);
    if (waiting && !(_waiting && _waiting->isVisibleTo(this)))
        showWaiting();
    else if (!waiting && _waiting)
        _waiting->hide();
}

void SessionStartPage::showWaiting()
{
    const AppLocalizations l10n = pageTexts(this);
    ErrorStateOptions options { .title = texts::serverNotAnsweringTitle(l10n),
        .message = texts::sessionKeptUntilServerAnswers(l10n),
        .onRetry = [this] { _scope.notifier(authProvider)->retryStart(); } };
    if (!_waiting) {
        _waiting = new ErrorState(std::move(options), this);
        _waiting->setObjectName(u"sessionStartWaiting"_s);
        layout()->addWidget(_waiting);
    } else {
        _waiting->setOptions(std::move(options));
    }
    _waiting->show();
}

void SessionStartPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange && _waiting && _waiting->isVisibleTo(this))
        showWaiting();
}
