/*
 * Decides from the session, the live chats and two fields, _expanded and _openId, whether the host
 * shows a bubble, a panel or neither. Opening, going back and minimising change those fields and
 * call render(), which works out the display afresh; changes of the watched chats and the end of
 * the session lead there too. The bubble and the panel are children of the host, placed by hand
 * from its lower right corner. In the panel a list is built anew at each render, while a
 * conversation is reused where possible because it holds unsent text.
 */
#include "presentation/common/support/floating_new_chat_button.h"

#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/support/live_chat_bubble.h"
#include "presentation/common/support/live_chat_conversation.h"
#include "presentation/common/support/live_chat_list.h"
#include "presentation/common/support/live_chat_moderation.h"
#include "presentation/common/support/live_chat_writes_holder.h"
#include "presentation/common/support/visitor_info_sheet.h"
#include "presentation/common/widgets/discard_widget.h"

#include "state/widgets.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QDebug>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace {

// Half a beat, the swell or the shrink; a full beat takes 2400 ms.
constexpr int kFloatingNewChatButtonPulseEachWayMs = 1200;
// Below this width the panel follows the window instead of taking its fixed width.
constexpr int kFloatingNewChatButtonNarrowWindow = 384;
constexpr int kFloatingNewChatButtonPanelWidth = 360;
constexpr int kFloatingNewChatButtonPanelMaxHeight = 540;
constexpr int kFloatingNewChatButtonPanelGap = 8;

/// The open panel's card: the surface colour with rounded corners.
class LiveChatPanelFrame final : public QWidget {
public:
    explicit LiveChatPanelFrame(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("liveChatPanel"));
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(28);
        shadow->setOffset(0, 6);
        shadow->setColor(ui::withAlpha(argb(fixedcolors::kBlack), 0.3));
        setGraphicsEffect(shadow);
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins({});
        column->setSpacing(0);
        // A plain QWidget fills no background unless told to. The surface colour is read once,
        // here, so a panel in a new theme has to be a new panel.
        setAutoFillBackground(true);
        QPalette surface = palette();
        surface.setColor(QPalette::Window, ui::theme().colors.surface);
        setPalette(surface);
    }

    // Swaps the panel's single piece. takeAt() hands over the layout item, which is deleted at
    // once, but the old widget only through deleteLater(): it may be the very one whose signal led
    // here, as when a conversation asks to go back to the list. It is hidden first so that it does
    // not show beside the new content until then. addWidget() makes the content a child of the
    // panel.
    void setContent(QWidget *content)
    {
        auto *column = static_cast<QVBoxLayout *>(layout());
        while (QLayoutItem *item = column->takeAt(0)) {
            if (QWidget *old = item->widget()) {
                old->hide();
                old->deleteLater();
            }
            delete item;
        }
        column->addWidget(content);
    }
};

} // namespace

FloatingNewChatButton::FloatingNewChatButton(state::Scope &scope, QWidget *host)
    : QObject(host)
    , _scope(scope)
    , _host(host)
    , _clock(scope.read(appClockProvider))
    , _pulse(new QVariantAnimation(this))
{
    // The value runs from 0 to 1 and back, without end: 600 ms into a beat it is 0.5. The
    // animation is started only when a bubble is made.
    _pulse->setDuration(2 * kFloatingNewChatButtonPulseEachWayMs);
    _pulse->setStartValue(0.0);
    _pulse->setKeyValueAt(0.5, 1.0);
    _pulse->setEndValue(0.0);
    _pulse->setLoopCount(-1);
    connect(_pulse, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // The animation outlives the bubbles it drives, so there may be none to tell.
        if (_bubble)
            _bubble->setPulse(value.toDouble());
    });
    // Resizes of the host reach eventFilter(), which puts both pieces back in their corner.
    host->installEventFilter(this);
    _chats = state::watch(_scope, liveChatConversationsProvider, this,
        [this](const state::AsyncValue<QList<Conversation>> &) { render(); });
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &FloatingNewChatButton::restyle);
    // The chats are the session's: when it ends, nothing of them stays over the sign-in page.
    _user = state::watch(
        _scope, signedInAuthUserProvider, this, [this](const std::optional<AuthUser> &user) {
            if (user)
                return;
            // Both fields are cleared before render(), so a later session starts folded and with
            // no chat chosen.
            _expanded = false;
            _openId.reset();
            render();
        });
}

FloatingNewChatButton::~FloatingNewChatButton()
{
    // Both are children of the host, not of this object, and would otherwise stay on the page
    // after it.
    discardWidget(_bubble);
    discardWidget(_panel);
}

// A window 320 wide and 500 high gives a panel of 304 by 476; one of 1000 by 800 gives the full
// 360 by 540.
QSize FloatingNewChatButton::panelSizeFor(QSize window)
{
    const int width = window.width() < kFloatingNewChatButtonNarrowWindow
        ? window.width() - 16
        : kFloatingNewChatButtonPanelWidth;
    const int height = std::min(kFloatingNewChatButtonPanelMaxHeight, window.height() - 24);
    return { width, height };
}

// The chats last read; none while the first read is on its way. A failed read keeps those of
// the read before it.
QList<Conversation> FloatingNewChatButton::chats() const
{
    return _scope.read(liveChatConversationsProvider).valueOr({});
}

// Brings the widgets in line with the session, the chats and _expanded; it can be called at any
// time and as often as needed. Bubble and panel exclude each other, and whichever is not wanted is
// discarded, not just hidden.
void FloatingNewChatButton::render()
{
    if (!_scope.read(signedInAuthUserProvider)) {
        hideBubble();
        hidePanel();
        return;
    }
    const QList<Conversation> all = chats();
    // One instant serves the whole pass, so all chats are judged active or not against the same
    // time.
    const QDateTime now = _clock->now();
    QList<Conversation> active;
    std::copy_if(all.begin(), all.end(), std::back_inserter(active),
        [&now](const Conversation &chat) { return isActiveLiveChat(chat, now); });
    if (_expanded) {
        hideBubble();
        // An open panel stays even when no chat is active any more; it then offers all of them.
        // With 5 chats of which 2 are active it gets those 2, with none active it gets the 5.
        showPanel(active.isEmpty() ? all : active);
    } else if (active.isEmpty()) {
        hideBubble();
        hidePanel();
    } else {
        hidePanel();
        // The unread total counts all chats, not just the active ones that made the bubble appear.
        showBubble(active, liveChatUnreadTotal(all));
    }
}

// Fills the bubble for one chat or for several, making it on first need. render() calls this only
// with at least one active chat.
void FloatingNewChatButton::showBubble(const QList<Conversation> &active, qint64 unread)
{
    const AppLocalizations l10n = AppLocalizations::of(_host);
    LiveChatBubble::Content content { .unread = unread };
    if (active.size() == 1) {
        const Conversation &chat = active.first();
        content.single = true;
        content.name = liveChatDisplayName(chat, l10n);
        content.context = liveChatContextLine(chat).value_or(QString());
        // A group shows its own picture; otherwise the other user's picture goes before the other
        // company's logo. With none of them the address stays empty.
        if (chat.type == ConversationType::Group)
            content.avatarUrl = chat.avatarUrl.value_or(QString());
        else if (chat.otherUser && chat.otherUser->avatar)
            content.avatarUrl = *chat.otherUser->avatar;
        else if (chat.otherCompany && chat.otherCompany->logo)
            content.avatarUrl = *chat.otherCompany->logo;
    } else {
        content.label = unread < 1 ? texts::liveChat(l10n)
            : active.size() == 1   ? texts::newLiveChat(l10n)
                                   : texts::newLiveChats(l10n, active.size());
    }
    if (!_bubble) {
        _bubble = new LiveChatBubble(_host);
        // The drag is connected once per bubble, since its target does not depend on the chats;
        // the tap is connected again at each call.
        connect(_bubble, &LiveChatBubble::dragged, this, &FloatingNewChatButton::dragBubble);
        _pulse->start();
    }
    // The tap follows the chats of the moment: one opens directly, several open the list.
    disconnect(_bubble, &LiveChatBubble::tapped, this, nullptr);
    // The id is captured by value because the list of chats lives no longer than the render that
    // made it.
    if (active.size() == 1) {
        connect(_bubble, &LiveChatBubble::tapped, this,
            [this, id = active.first().id] { openChat(id); });
    } else {
        connect(_bubble, &LiveChatBubble::tapped, this, &FloatingNewChatButton::expandToList);
    }
    _bubble->setContent(content);
    _bubble->show();
    // Placed after the content is set: the width depends on the text, and the right edge must stay
    // where it was.
    placeBubble();
}

// Stopped together with the bubble, so the animation does not run on with nothing to move; the
// next showBubble() starts it again.
void FloatingNewChatButton::hideBubble()
{
    _pulse->stop();
    discardWidget(_bubble);
}

// Shows the chat named by _openId if it is among the given chats, otherwise the list. An open chat
// that has dropped out of them thus gives way to the list, while _openId still names it.
void FloatingNewChatButton::showPanel(const QList<Conversation> &chats)
{
    if (!_panel) {
        _panel = new LiveChatPanelFrame(_host);
        _panel->show();
    }
    // The cast holds because _panel is assigned only here, from a LiveChatPanelFrame.
    auto *frame = static_cast<LiveChatPanelFrame *>(_panel.data());
    const auto read = _scope.read(liveChatConversationsProvider);
    // A chat being answered stays, with what is typed, while the list around it cannot be read.
    if (read.hasError() && _openId && _conversation
        && _conversation->conversation().id == *_openId) {
        placePanel();
        return;
    }
    const auto open = std::find_if(chats.begin(), chats.end(),
        [this](const Conversation &chat) { return _openId && chat.id == *_openId; });
    if (open == chats.end()) {
        // Cleared by hand: setContent() deletes the old conversation later, and until then the
        // pointer would still lead to it.
        _conversation = nullptr;
        std::optional<LiveChatListFailure> failure;
        if (read.hasError())
            failure
                = LiveChatListFailure { read.error(), read.isLoading(), [this] { retryList(); } };
        // The list gets the chats and the failure when it is made, so every render makes a new
        // one. The host is its parent only until setContent() moves it into the panel.
        auto *list = new LiveChatList(chats, _clock->now(), _host, std::move(failure));
        connect(list, &LiveChatList::openRequested, this, &FloatingNewChatButton::openChat);
        connect(list, &LiveChatList::minimizeRequested, this, &FloatingNewChatButton::minimize);
        frame->setContent(list);
        _list = list;
    } else {
        // With a single chat there is no list worth going back to.
        const bool showBack = chats.size() >= 2;
        // The conversation keeps what is being typed while the list around it refreshes.
        const bool shownWithBack
            = _conversation && _conversation->findChild<QWidget *>(QStringLiteral("liveChatBack"));
        // The back button is fixed when a conversation is made. If a second chat arrives beside
        // the open one, showBack turns from false to true and the conversation is built again;
        // with a third it is kept.
        const bool keep = _conversation && _conversation->conversation().id == open->id
            && shownWithBack == showBack;
        if (!keep) {
            const auto user = _scope.read(signedInAuthUserProvider);
            auto *conversation = new LiveChatConversation(
                _scope, *open, showBack, user ? std::optional(user->id) : std::nullopt, _host);
            connect(conversation, &LiveChatConversation::backRequested, this,
                &FloatingNewChatButton::backToList);
            connect(conversation, &LiveChatConversation::minimizeRequested, this,
                &FloatingNewChatButton::minimize);
            // These two handlers hold the chat as it was when the conversation was made, and a
            // kept conversation keeps them too.
            connect(conversation, &LiveChatConversation::infoRequested, this,
                [this, chat = *open] { showVisitorInfo(_host->window(), chat); });
            connect(conversation, &LiveChatConversation::actionsRequested, this,
                [this, chat = *open] { showActions(chat); });
            frame->setContent(conversation);
            _conversation = conversation;
        }
        _list = nullptr;
    }
    placePanel();
}

void FloatingNewChatButton::hidePanel()
{
    discardWidget(_panel);
}

// The panel's pieces take the theme's colours when they are made: an open panel is made again
// in the new theme, an open conversation with what is typed in it.
void FloatingNewChatButton::restyle()
{
    if (!_panel)
        return;
    // Read before the conversation is discarded. render() then makes a new one for the same
    // _openId, and the text goes into that one if it was made.
    const QString typed = _conversation ? _conversation->input()->text() : QString();
    discardWidget(_conversation);
    discardWidget(_list);
    hidePanel();
    render();
    if (_conversation && !typed.isEmpty())
        _conversation->input()->setText(typed);
}

void FloatingNewChatButton::showActions(const Conversation &chat)
{
    (new LiveChatModeration(_scope, _host->window(), chat))->showMenu();
}

// In a host of 1000 by 800, a bubble 120 wide and 48 high at its starting offsets sits at x 864, y
// 602. A longer text makes it grow to the left.
void FloatingNewChatButton::placeBubble()
{
    if (!_bubble)
        return;
    const QSize size = _bubble->sizeHint();
    _bubble->setGeometry(qRound(_host->width() - _right - size.width()),
        qRound(_host->height() - _bottom - size.height()), size.width(), size.height());
    _bubble->raise();
}

void FloatingNewChatButton::placePanel()
{
    if (!_panel)
        return;
    // In a host of 1000 by 800 the panel lies at x 632, y 252, which leaves 8 pixels to the right
    // and below.
    const QSize size = panelSizeFor(_host->size());
    _panel->setGeometry(_host->width() - kFloatingNewChatButtonPanelGap - size.width(),
        _host->height() - kFloatingNewChatButtonPanelGap - size.height(), size.width(),
        size.height());
    _panel->raise();
}

// The fields are set before render(), which reads them. Marking as read waits for the next pass of
// the event loop, after the panel has been switched, and is dropped if this object is gone by
// then.
void FloatingNewChatButton::openChat(const QString &conversationId)
{
    _expanded = true;
    _openId = conversationId;
    render();
    QTimer::singleShot(0, this, [this, conversationId] { markRead(conversationId); });
}

void FloatingNewChatButton::markRead(const QString &conversationId)
{
    // Names the chat on screen for the new-message state; backToList() and minimize() take the
    // name away again.
    _scope.notifier(newMessageProvider)->activeConversationId = conversationId;
    const auto writes = _scope.notifier(liveChatWritesProvider);
    // Failures are let pass: the counts simply stay as they were. Once read, the change notice
    // reloads the unread counts.
    runForOwner(this, [writes, conversationId]() -> QCoro::Task<> {
        auto marking = writes->markRead(conversationId);
        co_await std::move(marking);
    });
}

void FloatingNewChatButton::retryList()
{
    // The outcome comes back through the watch on the chats, which renders the list with or
    // without a failure.
    _scope.invalidate(liveChatConversationsProvider);
}

void FloatingNewChatButton::expandToList()
{
    _expanded = true;
    _openId.reset();
    render();
    // Kept: a visitor's chats change without a change notice, and the check for new messages
    // says nothing of a server that stopped answering; the list opened is read again.
    _scope.invalidate(liveChatConversationsProvider);
}

void FloatingNewChatButton::backToList()
{
    _openId.reset();
    render();
    _scope.notifier(newMessageProvider)->activeConversationId.reset();
    // Kept: as when the list opens, what it showed may have changed since without a notice.
    _scope.invalidate(liveChatConversationsProvider);
}

void FloatingNewChatButton::minimize()
{
    // _openId may stay set: both ways back into the panel write it anew, openChat() with a chat
    // and expandToList() with none.
    _expanded = false;
    render();
    _scope.notifier(newMessageProvider)->activeConversationId.reset();
}

// The offsets count from the right and lower edges, so a move to the right or down makes them
// smaller: from 150 and 16, a drag by (-10, 20) gives 130 and 26. In a host 600 high the lower
// offset stays within 10 and 500; in a very small host the 10 wins, as the maximum is taken last.
void FloatingNewChatButton::dragBubble(QPointF delta)
{
    const double height = _host->height();
    const double width = _host->width();
    _bottom = std::max(10.0, std::min(_bottom - delta.y(), height - 100));
    _right = std::max(10.0, std::min(_right - delta.x(), width - 70));
    placeBubble();
}

bool FloatingNewChatButton::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends the resize after the new geometry is set, so both placements already read the new
    // size. The event is only observed and goes on to the host.
    if (watched == _host && event->type() == QEvent::Resize) {
        placeBubble();
        placePanel();
    }
    return QObject::eventFilter(watched, event);
}

LiveChatBubble *FloatingNewChatButton::bubble() const
{
    return _bubble;
}

LiveChatList *FloatingNewChatButton::list() const
{
    return _list;
}

LiveChatConversation *FloatingNewChatButton::conversation() const
{
    return _conversation;
}
