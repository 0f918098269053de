/*
 * Offers a demo account two ways on from the dashboard: the demo kitchen or an account of its own.
 * render() follows the session user, hides the notice for everyone else and fills a single card
 * that is created at the first need. Signing up ends the demo session before it navigates.
 */
#include "presentation/features/dashboard/notices/demo_account_notice.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/entry_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/demo_account.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/session_user_provider.h"
#include "presentation/features/dashboard/notices/demo_kitchen.h"
#include "presentation/features/dashboard/notices/notice_card.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/theme.h"

#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DemoAccountNotice::DemoAccountNotice(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"demoAccountNotice"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(ui::theme().spacing.lg, 0, ui::theme().spacing.lg, 0);
    _session = state::watch(_scope, sessionUserProvider, this, [this](const auto &) { render(); });
}

void DemoAccountNotice::render()
{
    const std::optional<AuthUser> user = _scope.read(sessionUserProvider);
    const bool demo = user && isDemoAccount(user->email);
    setVisible(demo);
    if (!demo)
        return;
    const AppLocalizations l10n = pageTexts(this);
    NoticeCardContent content { .message = texts::demoNotice(l10n),
        .tint = argb(fixedcolors::kBlue500),
        .icon = u"play_circle"_s,
        .primaryLabel = texts::demoOpenKitchenCta(l10n),
        .onPrimary = [this] { openDemoKitchen(this, _scope); },
        .secondaryLabel = texts::demoCreateAccountCta(l10n),
        .onSecondary = [this] { signUp(); } };
    // The card is reused, so a changed user or locale replaces its content without adding a second
    // card to the layout.
    if (_card) {
        _card->setContent(std::move(content));
        return;
    }
    _card = new NoticeCard(std::move(content), this);
    layout()->addWidget(_card);
}

void DemoAccountNotice::signUp()
{
    const QPointer<DemoAccountNotice> self(this);
    const auto auth = _scope.notifier(authProvider);
    // The sign-up page is opened after the logout has finished, so it isn't reached with the demo
    // session still on.
    runForOwner(this, [self, auth]() -> QCoro::Task<void> {
        co_await auth->logout();
        // The notice may be destroyed while the logout is awaited, for instance with the page
        // around it; the guarded pointer is then null and nothing of the widget may be touched.
        if (!self)
            co_return;
        if (router::Router *router = routerOf(self))
            router->go(locationOf(routeids::signUp));
    });
}

void DemoAccountNotice::changeEvent(QEvent *event)
{
    // The card's texts are read in render(), so a new language has to pass through it again.
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
