#include "presentation/common/navigation/deferred_screen.h"

#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/routing.h"

#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/progress/circular_progress.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLoaderSize = 40;
constexpr int kErrorIconSize = 64;

QLabel *iconLabel(const QString &name, const QColor &color, int size)
{
    auto *label = new QLabel;
    label->setPixmap(ui::icon(name, color, size).pixmap(size, size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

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
    _stack->addWidget(_loading);
    startLoad();
}

void DeferredScreen::startLoad()
{
    _stack->setCurrentWidget(_loading);
    runForOwner(
        this,
        [self = QPointer(this), loader = _loader]() -> QCoro::Task<> {
            co_await loader();
            if (self)
                self->showScreen();
        },
        // Whatever the cause, the user can only go back or try again.
        [this](std::exception_ptr) { showReload(); });
}

void DeferredScreen::showScreen()
{
    if (!_screen) {
        _screen = _builder();
        _stack->addWidget(_screen);
    }
    _stack->setCurrentWidget(_screen);
}

void DeferredScreen::showReload()
{
    if (!_reload) {
        _reload = makeReloadPage();
        _stack->addWidget(_reload);
    }
    updateBackButton();
    _stack->setCurrentWidget(_reload);
}

QWidget *DeferredScreen::makeReloadPage()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *page = new QWidget;
    page->setObjectName(u"reloadPage"_s);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(ui::theme().spacing.page);

    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"reloadBack"_s);
    layout->addWidget(back, 0, Qt::AlignLeft);
    _back = back;
    connect(back, &ui::IconButton::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            router->pop();
    });

    layout->addStretch();
    layout->addWidget(iconLabel(u"error_outline"_s, ui::theme().colors.error, kErrorIconSize));
    auto *title = new QLabel(texts::screenNeedsReload(l10n));
    title->setObjectName(u"reloadTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    layout->addWidget(title);
    auto *retry = new ui::Button(texts::tryAgain(l10n));
    retry->setObjectName(u"reloadRetry"_s);
    retry->setIconName(u"refresh"_s);
    layout->addWidget(retry, 0, Qt::AlignCenter);
    layout->addStretch();
    connect(retry, &ui::Button::clicked, this, [this] { startLoad(); });
    return page;
}

void DeferredScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateBackButton();
}

// Whether there is a page to go back to is known only once the page is on a router's stack.
void DeferredScreen::updateBackButton()
{
    if (!_back)
        return;
    const router::Router *router = routerOf(this);
    _back->setVisible(router && router->canPop());
}
