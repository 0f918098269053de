/*
 * Runs a load and switches a stacked layout between the loading, screen and reload pages according
 * to its outcome. The constructor starts the load at once; success leads to showScreen, failure to
 * showReload, whose retry starts the same load again. The screen and the reload page are made when
 * first needed and then kept.
 */
#include "presentation/common/navigation/deferred_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/routing.h"
#include "presentation/common/widgets/status/error_state.h"

#include "router/router.h"
#include "ui/buttons/icon_button.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLoaderSize = 40;

} // namespace

QWidget *makeLoadingPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(u"loadingPage"_s);
    auto *loader = new ui::CircularProgress(page);
    loader->setObjectName(u"appLoader"_s);
    loader->setDiameter(kLoaderSize);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(loader, 0, Qt::AlignCenter);
    return page;
}

DeferredScreen::DeferredScreen(Loader loader, Builder builder, QWidget *parent)
    : QWidget(parent)
    , _loader(std::move(loader))
    , _builder(std::move(builder))
    , _stack(new QStackedLayout(this))
    , _loading(makeLoadingPage())
{
    setObjectName(u"deferredScreen"_s);
    // Made without a parent; adding it to the stack gives it this widget as its parent.
    _stack->addWidget(_loading);
    startLoad();
}

void DeferredScreen::startLoad()
{
    _stack->setCurrentWidget(_loading);
    runForOwner(
        this,
        [self = QPointer(this), loader = _loader]() -> QCoro::Task<> {
            // The widget may be destroyed while the load is awaited, so the guarded pointer is
            // checked before use. The loader is copied into the lambda and does not need the
            // member.
            co_await loader();
            if (self)
                self->showScreen();
        },
        // Whatever the cause, the user can only go back, or try again when it may pass.
        [this](std::exception_ptr failure) { showReload(failure); });
}

// Runs inside the load's coroutine, so a builder that throws fails it just as the loader would.
// `_screen` is then still null and the next try builds again.
void DeferredScreen::showScreen()
{
    if (!_screen) {
        _screen = _builder();
        _stack->addWidget(_screen);
    }
    _stack->setCurrentWidget(_screen);
}

void DeferredScreen::showReload(const std::exception_ptr &failure)
{
    // Made before the options are set below, because makeReloadPage is what creates `_failure`.
    // Later failures reuse the page and replace its options.
    if (!_reload) {
        _reload = makeReloadPage();
        _stack->addWidget(_reload);
    }
    // A refusal shows its own message, while other failures get the general text that the screen
    // needs a reload.
    const AppLocalizations l10n = pageTexts(this);
    _failure->setOptions({ .title
        = isRefusal(failure) ? apiErrorUserMessage(failure, l10n) : texts::screenNeedsReload(l10n),
        .onRetry = [this] { startLoad(); },
        .failure = failure });
    updateBackButton();
    _stack->setCurrentWidget(_reload);
}

QWidget *DeferredScreen::makeReloadPage()
{
    auto *page = new QWidget;
    page->setObjectName(u"reloadPage"_s);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(ui::theme().spacing.page);

    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"reloadBack"_s);
    layout->addWidget(back, 0, Qt::AlignLeft);
    _back = back;
    connect(back, &ui::IconButton::clicked, this, [this] {
        // Looked up at the click, since the router around this widget is not known when the page
        // is made.
        if (router::Router *router = routerOf(this))
            router->pop();
    });

    _failure = new ErrorState({});
    layout->addWidget(_failure, 1);
    return page;
}

void DeferredScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first load can fail before the widget is on a router, so the button is checked again on
    // being shown.
    updateBackButton();
}

// Whether there is a page to go back to is known only once the page is on a router's stack.
void DeferredScreen::updateBackButton()
{
    // Null until a load has failed for the first time, which is the usual case when the widget is
    // shown.
    if (!_back)
        return;
    const router::Router *router = routerOf(this);
    _back->setVisible(router && router->canPop());
}
