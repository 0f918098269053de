/*
 * Draws one chat from the state of the provider that the tab's kind selects. A state change
 * arrives through a subscription, is rendered, may start a navigation the assistant asked for, and
 * then decides whether the list scrolls. User actions run the other way, as coroutines that call
 * the notifier and check that the tab still exists before touching it again. Waiting images, the
 * upload flag and the busy action ids live in the tab and not in the provider, so code that
 * changes them has to call `render()` itself. Loading starts when the tab is first shown.
 */
#include "presentation/features/support/chat/support_chat_tab.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/image_picker_service.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/chat/support_chat_links.h"
#include "presentation/common/support/chat/support_chat_notifier.h"
#include "presentation/common/support/chat/support_chat_tool_actions.h"
#include "presentation/common/support/support_sidebar_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/support/chat/support_chat_bars.h"
#include "presentation/features/support/chat/support_chat_composer.h"
#include "presentation/features/support/chat/support_chat_message_list.h"
#include "presentation/features/support/chat/support_chat_message_views.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/next_turn_call.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QBuffer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The assistant's navigations already followed in this run: a chat tab made again (the support
// centre opened anew) does not follow them a second time.
const auto followedNavigationsProvider = state::stateProvider(
    [](state::Ref &) { return QSet<QString> {}; }, state::Lifetime::KeepAlive);

// The most images that can wait in the composer. Checked when one is pasted, when the picker is
// opened and again when an upload arrives.
constexpr int kMaxImages = 3;

// False for an empty chat; that test has to come first, since `last()` needs at least one message.
bool lastIsUser(const SupportChatState &state)
{
    return !state.messages.isEmpty() && state.messages.last().role == SupportChatMessageRole::User;
}

} // namespace

// The pages stack holds the conversation and, at times, one view that takes its whole place. The
// subscriptions are made after the composer and the conversation page, because their handlers
// render into both.
SupportChatTab::SupportChatTab(state::Scope &scope, Kind kind, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _kind(kind)
    , _pages(new QStackedLayout(this))
    , _conversation(new QWidget)
    , _conversationLayout(new QVBoxLayout(_conversation))
    , _messages(new SupportChatMessageList)
    , _composer(nullptr)
    , _rerender(new ui::NextTurnCall(this, [this] { render(); }))
{
    setObjectName(kind == Kind::Assistant ? u"supportChatTab"_s : u"liveChatTab"_s);
    const AppLocalizations l10n = pageTexts(this);
    _conversationLayout->setContentsMargins(0, 0, 0, 0);
    _conversationLayout->setSpacing(0);

    _composer = new SupportChatComposer(scope, l10n, _conversation);
    connect(_composer, &SupportChatComposer::sendRequested, this, [this] { send(); });
    // The position is checked against the list as it is now, so a position that no longer exists
    // removes nothing.
    connect(_composer, &SupportChatComposer::removeImageRequested, this, [this](int position) {
        if (position >= 0 && position < _pendingImages.size())
            _pendingImages.removeAt(position);
        render();
    });
    // A pasted image has no file behind it, so it is encoded as PNG in memory and given a name
    // before it takes the same way as picked files. With three images waiting, or during an
    // upload, the paste is dropped.
    connect(_composer, &SupportChatComposer::imagePasted, this, [this](const QImage &image) {
        if (_pendingImages.size() >= kMaxImages || _isUploading)
            return;
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        uploadImages({ { bytes, u"pasted.png"_s } });
    });
    _pages->addWidget(_conversation);
    // Every view of the chat takes its colours when made: a new theme makes them anew.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        // The list's views and the empty view would keep the old colours, so both are dropped
        // here. The header, notice and bars need no such step: each render of the conversation
        // replaces them.
        _messages->clear();
        if (_empty) {
            _empty->hide();
            _empty->deleteLater();
            _empty = nullptr;
        }
        render();
    });

    const auto onChange = [this](const std::optional<SupportChatState> &previous,
                              const SupportChatState &next) { onStateChanged(previous, next); };
    // Both providers hold the same state type, so one handler serves either kind.
    _stateSubscription = _kind == Kind::Assistant
        ? state::listen(_scope, supportChatProvider, this, onChange)
        : state::listen(_scope, humanChatProvider, this, onChange);
    // Scrolls only when the sidebar goes from closed to open. No earlier value counts as closed:
    // none to open scrolls, open to open does not.
    _sidebarSubscription = state::listen(_scope, supportSidebarProvider, this,
        [this](const std::optional<bool> &wasOpen, bool open) {
            if (open && !wasOpen.value_or(false))
                scrollToBottom(true);
        });
    render();
}

SupportChatTab::~SupportChatTab() = default;

// Needs no new render: the bubbles' callback looks up this function at the moment of the click.
void SupportChatTab::setOnOpenTicket(std::function<void(const QString &)> onOpenTicket)
{
    _onOpenTicket = std::move(onOpenTicket);
}

// The bar to the live chat is drawn only while this function is set, so the tab has to be drawn
// again after a change.
void SupportChatTab::setOnSwitchToLiveChat(std::function<void()> onSwitchToLiveChat)
{
    _onSwitchToLiveChat = std::move(onSwitchToLiveChat);
    _rerender->request();
}

// The shared pointer lets a coroutine keep the notifier alive while it waits, even if the tab goes
// away.
std::shared_ptr<SupportChatNotifier> SupportChatTab::notifier() const
{
    if (_kind == Kind::Assistant)
        return _scope.notifier(supportChatProvider);
    return _scope.notifier(humanChatProvider);
}

SupportChatState SupportChatTab::currentState() const
{
    return _kind == Kind::Assistant ? _scope.read(supportChatProvider)
                                    : _scope.read(humanChatProvider);
}

void SupportChatTab::reload()
{
    // Not awaited: the holder keeps itself while the load runs, and shows its outcome.
    notifier()->load();
}

// Loads on the first showing only. Hiding the tab and showing it again keeps the conversation as
// it is, and a tab that is not shown does not load by itself.
void SupportChatTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_loadedOnce)
        return;
    _loadedOnce = true;
    reload();
}

// Renders first, so that the scroll works on the new entries.
void SupportChatTab::onStateChanged(
    const std::optional<SupportChatState> &previous, const SupportChatState &next)
{
    render();
    if (_kind == Kind::Assistant)
        maybeNavigateConcierge(next);
    if (!shouldAutoScroll(previous, next))
        return;
    // A message the user just added brings the list to its end from wherever it stands. With 2
    // messages before and 3 now, the last one the user's, `force` is true; if the last is the
    // assistant's, it is false.
    const bool force
        = previous && next.messages.size() > previous->messages.size() && lastIsUser(next);
    // Only the typing dots coming in glide into view; everything else jumps.
    const bool animated
        = next.showTypingIndicator() && !(previous && previous->showTypingIndicator());
    scrollToBottom(force, animated);
}

// The cases are tried in order and the first that fits decides. Without an earlier state, having
// messages is enough.
bool SupportChatTab::shouldAutoScroll(
    const std::optional<SupportChatState> &before, const SupportChatState &next) const
{
    if (!before)
        return !next.messages.isEmpty();
    const SupportChatState &previous = *before;
    if (previous.isLoading && !next.isLoading && !next.messages.isEmpty())
        return true;
    // Judged before the message count, so an update that changes both the dots and the count
    // follows this rule.
    if (previous.showTypingIndicator() != next.showTypingIndicator())
        return _messages->followsBottom();
    // The user's own message scrolls in any case; another's only when the list already follows its
    // end, so that someone reading older messages is not pulled away.
    if (next.messages.size() > previous.messages.size())
        return lastIsUser(next) || _messages->followsBottom();
    if (previous.messages.isEmpty() || next.messages.isEmpty())
        return false;
    // The same last message with other text is an answer still growing. The test for empty lists
    // above makes both `last()` calls valid.
    if (previous.messages.last().id == next.messages.last().id
        && previous.messages.last().content != next.messages.last().content)
        return _messages->followsBottom();
    return false;
}

void SupportChatTab::scrollToBottom(bool force, bool animated)
{
    _messages->scrollToBottom(force, animated);
}

// Chooses between a view that fills the tab and the conversation. The order matters: loading comes
// before the error, and the error before the start view.
void SupportChatTab::render()
{
    const SupportChatState state = currentState();
    const AppLocalizations l10n = pageTexts(this);
    QWidget *whole = nullptr;
    const bool liveChat = _kind == Kind::LiveChat;
    // The loader shows only while there is nothing to read. A reload with messages present leaves
    // the conversation in place.
    if (state.isLoading && state.messages.isEmpty()) {
        whole = new AppLoader(40);
        whole->setObjectName(u"supportChatLoading"_s);
    } else if (state.error && state.messages.isEmpty() && !state.session) {
        // An error with a session or messages at hand does not replace the conversation.
        whole = supportchat::loadError(l10n, *state.error, [this] { reload(); });
    } else if (liveChat && !state.session) {
        // A live chat without a session always ends in one of these three views, so
        // `renderConversation` sees a live chat only with its session.
        whole = supportchat::startLiveChat(l10n, [this] { startLiveChat(); });
    }
    // The view is made anew on each render. The old one goes through `deleteLater`, since the
    // render may have been started by a click on a button inside it.
    if (_whole) {
        _pages->removeWidget(_whole);
        _whole->hide();
        _whole->deleteLater();
        _whole = nullptr;
    }
    if (whole) {
        _whole = whole;
        _pages->addWidget(whole);
        _pages->setCurrentWidget(whole);
        return;
    }
    // Reached only without a full view; until then the conversation page keeps what it last
    // showed.
    renderConversation(state);
    _pages->setCurrentWidget(_conversation);
}

void SupportChatTab::renderConversation(const SupportChatState &state)
{
    const AppLocalizations l10n = pageTexts(this);
    const bool liveChat = _kind == Kind::LiveChat;
    // Without a session the assistant counts as enabled, so a new chat can be typed in at once.
    const bool aiEnabled = !state.session || state.session->aiEnabled;
    const bool ended = state.session && state.session->archivedAt.has_value();
    // With the assistant switched off, typing stays possible once an admin has taken over the
    // session. The notice about the switched-off assistant still shows then, as it depends on
    // `aiEnabled` alone.
    const bool canType = liveChat || aiEnabled || (state.session && state.session->assumedByAdmin);
    const QColor noticeTint = fixedcolors::kBlue500;

    // These three are rebuilt on each render. They are hidden at once because deletion waits for
    // the event loop, and until then they would still be seen beside their successors.
    for (QWidget *old : { _header, _notice, _bottomBar }) {
        if (old) {
            old->hide();
            old->deleteLater();
        }
    }
    // An empty function tells the header that there is nothing to end or reset: the live chat has
    // ended, or the assistant chat has no session yet.
    _header = liveChat
        ? supportchat::liveChatHeader(
            l10n, state.session, ended ? std::function<void()>() : [this] { confirmEndLiveChat(); })
        : supportchat::chatHeader(
            l10n, aiEnabled, state.session ? [this] { confirmReset(); } : std::function<void()>());
    _notice = nullptr;
    if (liveChat && ended)
        _notice
            = supportchat::banner(noticeTint, texts::liveChatEndedNotice(l10n), u"check_circle"_s);
    else if (!liveChat && !aiEnabled)
        _notice = supportchat::banner(
            noticeTint, texts::supportChatAiDisabledNotice(l10n), u"support_agent"_s);
    _bottomBar = nullptr;
    if (liveChat && ended)
        _bottomBar = supportchat::restartLiveChatBar(l10n, [this] { startLiveChat(); });
    else if (!liveChat && _onSwitchToLiveChat)
        _bottomBar = supportchat::talkToHumanBar(l10n, _onSwitchToLiveChat);

    // Deletes only the layout items. The widgets belong to their parent, so the list, the empty
    // view and the composer survive and are added again below in their new order.
    while (_conversationLayout->count() > 0)
        delete _conversationLayout->takeAt(0);
    _conversationLayout->addWidget(_header);
    if (_notice)
        _conversationLayout->addWidget(_notice);
    if (state.messages.isEmpty()) {
        // Made once and then only hidden and shown, until a theme change drops it.
        if (!_empty)
            _empty = supportchat::emptyChat(l10n);
        _messages->hide();
        _empty->show();
        _conversationLayout->addWidget(_empty, 1);
    } else {
        if (_empty)
            _empty->hide();
        _messages->show();
        _conversationLayout->addWidget(_messages, 1);
        renderMessages(state);
    }
    if (_bottomBar)
        _conversationLayout->addWidget(_bottomBar);
    // An ended live chat has no composer; the restart bar stands in its place.
    const bool showComposer = !(liveChat && ended);
    _composer->setVisible(showComposer);
    if (showComposer) {
        _conversationLayout->addWidget(_composer);
        // The composer is handed the tab's values at each render, so a change to the images or the
        // upload flag reaches it only this way. With 3 images waiting the pick function is empty,
        // with 2 it is set.
        _composer->setInputs({ .isSending = state.isSending,
            .enabled = canType,
            .hintText = canType ? texts::supportChatComposerHint(l10n)
                                : texts::supportChatAiDisabledNotice(l10n),
            .pendingImages = _pendingImages,
            .isUploading = _isUploading,
            .onPickImages = _pendingImages.size() < kMaxImages
                ? std::function<void()>([this] { pickImages(); })
                : std::function<void()>() });
    }
}

void SupportChatTab::renderMessages(const SupportChatState &state)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto clock = _scope.read(appClockProvider);
    // The bubbles hold these callbacks and may call them late, so each one checks that the tab
    // still exists.
    QPointer<SupportChatTab> self(this);
    const supportchat::BubbleActions actions {
        .onPendingAction =
            [self](const QString &id, bool confirm) {
                if (self)
                    self->actOnPendingAction(id, confirm);
            },
        .onOpenTicket =
            [self](const QString &ticketId) {
                if (self && self->_onOpenTicket)
                    self->_onOpenTicket(ticketId);
            },
        .openRoute =
            [self](const QString &route) {
                if (self)
                    self->openRoute(route);
            },
        .openMarkdownLink =
            [self](const QString &target) {
                if (self)
                    self->openMarkdownLink(target);
            },
        .openImage =
            [self](const QString &url) {
                // Judged with a default `KnownRoute`, where a Markdown link gets the application's
                // known routes.
                if (self)
                    followSupportChatLink(
                        self, self->_scope, supportChatMarkdownLink(url, KnownRoute()));
            },
    };

    // A copy, shared by the entries and the bubble builder so that both see the same ids. A later
    // change to the member shows only after another render.
    const QSet<QString> busy = _busyActionIds;
    _messages->setEntries(
        supportChatEntries(state.visibleMessages(), busy),
        [l10n, clock, busy, actions](const SupportChatMessage &message) {
            return supportchat::messageBubble(l10n, message, busy, *clock, actions);
        },
        state.showTypingIndicator(), l10n);
}

// Follows a navigation only from the last message, once it is the assistant's, complete and not
// yet followed. It runs on every state change, so these tests are what keeps it from repeating.
void SupportChatTab::maybeNavigateConcierge(const SupportChatState &state)
{
    if (state.messages.isEmpty())
        return;
    const SupportChatMessage &last = state.messages.last();
    if (last.role != SupportChatMessageRole::Assistant || last.isStreaming
        || _scope.read(followedNavigationsProvider).contains(last.id) || !last.toolCall)
        return;
    const auto tools = SupportChatToolActions::fromToolCall(last.toolCall->json());
    if (!tools.conciergeNavigate)
        return;
    // Marked before the route is judged, so a message whose route is turned down below is not
    // taken up again either.
    QSet<QString> followed = _scope.read(followedNavigationsProvider);
    followed.insert(last.id);
    _scope.set(followedNavigationsProvider, followed);
    const SupportChatLink link = supportChatRouteLink(
        tools.conciergeNavigate->route, supportChatKnownRoutes(this, _scope));
    // This runs without a click of the user, so it does not follow anything that leads out of the
    // application.
    if (link.kind != SupportChatLink::Kind::InApp)
        return;
    // A prefill only fills the form it opens; the user still saves it.
    followSupportChatLink(
        this, _scope, link, QVariant::fromValue(tools.conciergeNavigate->prefill));
}

void SupportChatTab::openRoute(const QString &route)
{
    followSupportChatLink(
        this, _scope, supportChatRouteLink(route, supportChatKnownRoutes(this, _scope)));
}

void SupportChatTab::openMarkdownLink(const QString &target)
{
    followSupportChatLink(
        this, _scope, supportChatMarkdownLink(target, supportChatKnownRoutes(this, _scope)));
}

// Empties the composer before the answer is known and puts its content back on failure. The images
// are copied first because the member is cleared while the sending still needs them.
QCoro::Task<> SupportChatTab::send()
{
    QPointer<SupportChatTab> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const QList<Json> images = _pendingImages;
    const QString typed = _composer->field()->toPlainText();
    QString text = typed.trimmed();
    // Nothing goes out while an upload runs, as its image would miss the message, nor while an
    // earlier message is still being sent.
    if ((text.isEmpty() && images.isEmpty()) || _isUploading || currentState().isSending)
        co_return;
    // A message of images alone still needs a text, so a fixed one is sent.
    if (text.isEmpty())
        text = texts::supportChatImageOnly(l10n);
    _composer->field()->clearFocus();
    _composer->field()->clear();
    _pendingImages.clear();
    scrollToBottom(true);
    render();
    const auto holder = notifier();
    auto sending = holder->sendMessage(text, images);
    const bool sent = co_await std::move(sending);
    if (!self)
        co_return;
    if (!sent) {
        // What did not go comes back, for another try.
        if (_composer->field()->toPlainText().isEmpty())
            _composer->field()->setPlainText(typed);
        if (_pendingImages.isEmpty())
            _pendingImages = images;
        render();
        SnackBarHelper::showError(this, currentState().error.value_or(QString()));
        co_return;
    }
    scrollToBottom(true);
}

QCoro::Task<> SupportChatTab::pickImages()
{
    QPointer<SupportChatTab> self(this);
    if (_pendingImages.size() >= kMaxImages || _isUploading)
        co_return;
    // With 1 image waiting, 2 more may be picked.
    const int room = kMaxImages - int(_pendingImages.size());
    ImagePickerService picker(makeDesktopImagePicker());
    auto picking = picker.pickImagesWithSource(QPointer<QWidget>(this), room);
    const QList<PickedImage> picked = co_await std::move(picking);
    if (!self || picked.isEmpty())
        co_return;
    QList<std::pair<QByteArray, QString>> images;
    // `first()` must not be asked for more than the list holds, and the list may be longer than
    // the room: the smaller number covers both.
    for (const PickedImage &image : picked.first(std::min<qsizetype>(room, picked.size())))
        images.append({ image.bytes, image.name });
    co_await uploadImages(std::move(images));
}

// Uploads one image after another and renders after each success, so finished ones appear while
// the rest still run. The list is taken by value because it has to outlive the caller's statement;
// the paste handler does not wait for the result.
QCoro::Task<> SupportChatTab::uploadImages(QList<std::pair<QByteArray, QString>> images)
{
    QPointer<SupportChatTab> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const auto holder = notifier();
    // While set, sending, picking and pasting are refused, so it has to be cleared once the loop
    // ends.
    _isUploading = true;
    render();
    for (const auto &[bytes, name] : images) {
        // The `try` is inside the loop, so one failure does not stop the rest. If the second of
        // three images fails, the first and third are still added and one error is shown.
        try {
            auto uploading = holder->uploadAttachment(bytes, name);
            const Json uploaded = co_await std::move(uploading);
            if (!self)
                co_return;
            if (_pendingImages.size() < kMaxImages)
                _pendingImages.append(uploaded);
            render();
        } catch (...) {
            if (!self)
                co_return;
            SnackBarHelper::showError(this, texts::supportChatImageUploadFailed(l10n));
        }
    }
    _isUploading = false;
    render();
}

// Taken by value: the caller's string may be gone by the time the answer comes. The id is marked
// busy before the call, so a second click on the same action returns at once.
QCoro::Task<> SupportChatTab::actOnPendingAction(QString actionId, bool confirm)
{
    QPointer<SupportChatTab> self(this);
    if (_busyActionIds.contains(actionId))
        co_return;
    _busyActionIds.insert(actionId);
    render();
    const auto assistant = _scope.notifier(supportChatProvider);
    auto acting = assistant->actOnPendingAction(actionId, confirm);
    const bool done = co_await std::move(acting);
    if (!self)
        co_return;
    // Only a failure frees the id for another try. After a success it stays busy, and the action
    // cannot be sent twice from this tab.
    if (!done) {
        _busyActionIds.remove(actionId);
        SnackBarHelper::showError(this, texts::supportChatActionFailed(pageTexts(this)));
    }
    render();
}

void SupportChatTab::confirmReset()
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<SupportChatTab> self(this);
    ConfirmationDialog::askThen(this, texts::supportChatStartNew(l10n),
        texts::supportChatResetConfirm(l10n), { .confirmLabel = texts::supportChatStartNew(l10n) },
        [self] {
            if (!self)
                return;
            // The tab and the notifier are passed as parameters, which the coroutine keeps in its
            // own frame. Captures would belong to the lambda object, which is gone once this
            // statement ends, while the reset may still be waiting.
            [](QPointer<SupportChatTab> tab,
                std::shared_ptr<SupportChatNotifier> holder) -> QCoro::Task<> {
                co_await holder->resetSession();
                if (tab)
                    tab->scrollToBottom(true);
            }(self, self->notifier());
        });
}

void SupportChatTab::confirmEndLiveChat()
{
    if (_kind != Kind::LiveChat)
        return;
    const AppLocalizations l10n = pageTexts(this);
    QPointer<SupportChatTab> self(this);
    ConfirmationDialog::askThen(this, texts::liveChatEndTitle(l10n),
        texts::liveChatEndConfirm(l10n), { .confirmLabel = texts::liveChatEndAction(l10n) },
        [self] {
            // The dialog may be answered after the tab is gone, hence the check.
            if (self)
                self->_scope.notifier(humanChatProvider)->endChat();
        });
}

// Serves both the start view and the restart bar of an ended chat. On failure the current view
// stays and an error is shown.
QCoro::Task<> SupportChatTab::startLiveChat()
{
    if (_kind != Kind::LiveChat)
        co_return;
    QPointer<SupportChatTab> self(this);
    const auto human = _scope.notifier(humanChatProvider);
    auto starting = human->startChat();
    const bool started = co_await std::move(starting);
    if (!self)
        co_return;
    if (!started) {
        SnackBarHelper::showError(this, texts::liveChatStartFailed(pageTexts(this)));
        co_return;
    }
    scrollToBottom(true);
    // Lets the user type at once in the chat just started.
    _composer->field()->setFocus();
}
