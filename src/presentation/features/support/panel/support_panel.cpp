/*
 * Shows the support pages on a stack, with the ticket list at the bottom and detail or create
 * pages pushed above it. The list's hooks are coroutines: each one that opens a page makes a
 * Waiter, hands it to push() with the page and suspends on PageClosed until pop() finishes that
 * Waiter with an answer. _stack and _waiters grow and shrink together at their ends, so there is
 * one waiter fewer than there are pages. Tab focus is kept inside the panel.
 */
#include "presentation/features/support/panel/support_panel.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "presentation/common/support/screenshot_service_provider.h"
#include "presentation/common/support/support_sidebar_provider.h"
#include "presentation/features/support/create/create_ticket_screen.h"
#include "presentation/features/support/detail/support_ticket_detail_screen.h"
#include "presentation/features/support/tickets/support_tickets_screen.h"

#include "state/container.h"
#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"
#include "ui/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Shared by the suspended hook and _waiters, so the answer is still readable after the page has
// left the stack.
struct SupportPanel::Waiter {
    bool done = false;
    bool result = false;
    std::coroutine_handle<> handle;

    void finish(bool answer)
    {
        // The answer is stored before resuming, because resume() runs the waiting coroutine at
        // once and that coroutine may read result. Emptying handle first means a second call
        // cannot resume the same coroutine again.
        result = answer;
        done = true;
        if (auto resume = std::exchange(handle, {}))
            resume.resume();
    }
};

namespace {

constexpr int kBorderWidth = 1;

// Points at the shared_ptr held in the awaiting coroutine's frame, which stays in place while it
// is suspended. If the page was already popped, done is true and the coroutine goes on without
// suspending.
struct PageClosed {
    std::shared_ptr<SupportPanel::Waiter> *waiter;
    bool await_ready() const noexcept { return (*waiter)->done; }
    void await_suspend(std::coroutine_handle<> handle) { (*waiter)->handle = handle; }
    void await_resume() const noexcept { }
};

} // namespace

SupportPanel::SupportPanel(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
{
    setObjectName(u"supportSidebarPanel"_s);
    // The pages inside report at the panel's foot, where the user is looking.
    ui::SnackBar::hostWithin(this);
    auto *column = new QVBoxLayout(this);
    // Room for the border line along the left edge.
    column->setContentsMargins(kBorderWidth, 0, 0, 0);
    _stack = new QStackedLayout;
    column->addLayout(_stack);

    SupportTicketsScreen::Hooks hooks;
    hooks.onClose = [scope = &scope] { scope->notifier(supportSidebarProvider)->close(); };
    hooks.onOpenTicket = [this](QString ticketId) -> QCoro::Task<> {
        auto waiter = std::make_shared<Waiter>();
        push(new SupportTicketDetailScreen(_scope,
                 SupportTicketDetailScreen::Args {
                     .ticketId = ticketId, .navigator = this, .leave = [this] { pop(); } },
                 this),
            waiter);
        auto closed = PageClosed { &waiter };
        co_await closed;
    };
    hooks.onCreateTicket = [this]() -> QCoro::Task<bool> {
        // The picture is of the page beside the panel; the create screen takes it first.
        _scope.read(screenshotServiceProvider)->capture();
        auto waiter = std::make_shared<Waiter>();
        // Only created answers true. leave and the back button pop with the default false, so the
        // list can tell a new ticket from an abandoned form.
        push(new CreateTicketScreen(_scope,
                 CreateTicketScreen::Args { .draft = std::nullopt,
                     .navigator = this,
                     .leave = [this] { pop(); },
                     .created = [this] { pop(true); } },
                 this),
            waiter);
        auto closed = PageClosed { &waiter };
        co_await closed;
        co_return waiter->result;
    };
    // The list goes on the stack without push(): it has no back bar and no waiter, since nobody
    // awaits its closing.
    auto *tickets = new SupportTicketsScreen(scope, std::move(hooks), false, this);
    _stack->addWidget(tickets);
}

SupportPanel::~SupportPanel()
{
    // Awaiters of pages that go with the panel are not resumed: their owner is gone.
    for (const auto &waiter : _waiters)
        waiter->handle = {};
}

int SupportPanel::depth() const
{
    return _stack->count();
}

void SupportPanel::push(QWidget *page, std::shared_ptr<Waiter> waiter)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *frame = new QWidget(this);
    frame->setObjectName(u"supportPanelPage"_s);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(ui::theme().spacing.xs, ui::theme().spacing.xs, 0, 0);
    auto *back = new ui::IconButton(u"arrow_back"_s);
    back->setObjectName(u"supportPanelBack"_s);
    back->setToolTip(texts::back(l10n));
    connect(back, &QAbstractButton::clicked, this, [this] { pop(); });
    bar->addWidget(back);
    bar->addStretch(1);
    column->addLayout(bar);
    // The page was built as a child of the panel; moving it under the frame lets it be deleted
    // together with the frame.
    page->setParent(frame);
    column->addWidget(page, 1);
    _stack->addWidget(frame);
    _stack->setCurrentWidget(frame);
    // Appended in the same order as the frames. With the list and one ticket open there are two
    // pages and one waiter.
    _waiters.append(std::move(waiter));
}

void SupportPanel::pop(bool result)
{
    // The list has no waiter, so going on here would call takeLast() on an empty list.
    if (_stack->count() <= 1)
        return;
    QWidget *top = _stack->widget(_stack->count() - 1);
    _stack->removeWidget(top);
    // Deletion waits for the event loop because pop() can run inside a click of the back button,
    // which belongs to this frame.
    top->deleteLater();
    _stack->setCurrentIndex(_stack->count() - 1);
    const std::shared_ptr<Waiter> waiter = _waiters.takeLast();
    // Finished last: the hook continues inside this call and must find the stack and the waiters
    // already without the closed page.
    waiter->finish(result);
}

void SupportPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ui::Theme &theme = ui::theme();
    painter.fillRect(rect(), theme.colors.surface);
    painter.fillRect(QRect(0, 0, kBorderWidth, height()), theme.colors.outlineVariant);
}

bool SupportPanel::focusNextPrevChild(bool next)
{
    // Tab goes round the panel's own fields: the page beside it keeps its focus order apart.
    QWidget *from = QApplication::focusWidget();
    if (!from || !isAncestorOf(from))
        return QWidget::focusNextPrevChild(next);
    // The focus chain is circular and spans the whole window, so widgets outside the panel are
    // stepped over and the walk ends on coming back to the start.
    for (QWidget *candidate = next ? from->nextInFocusChain() : from->previousInFocusChain();
         candidate != from;
         candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        // Pages below the top one are hidden by the stacked layout and so drop out here. A widget
        // with a focus proxy is skipped, since focus given to it would land on the proxy.
        if (isAncestorOf(candidate) && candidate->isVisibleTo(this) && candidate->isEnabled()
            && (candidate->focusPolicy() & Qt::TabFocus) && !candidate->focusProxy()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Nothing else can take the focus, so it stays where it is; true stops Qt from moving it out
    // of the panel.
    return true;
}
