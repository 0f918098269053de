/*
 * Ties the state of one project chat to the widgets that show it. A deriving sheet calls assemble
 * with its Frame and a getter for the thread holder, then passes each new ChatThread to
 * showThread, which gives it to the scaffold; the scaffold calls back into row for its bubbles.
 * Sends, retries and the read mark go the other way, as tasks started with runForOwner. _frame,
 * _user and _shown are the shared state: the handlers of a user or theme change show _shown again
 * without asking the backend.
 */
#include "presentation/common/chat/sheet/project_thread_sheet.h"

#include "core/errors/error_messages.h"
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/navigation/router_sharing.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/json/json_io.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/chat/client_sheet/deleted_project_composer.h"
#include "presentation/common/chat/input/chat_image_picker_provider.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/sheet/chat_header_parts.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/state/arrived_messages.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/chat/state/project_chat_read_holder.h"
#include "presentation/common/chat/state/typing_status_notifier.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_time_zone.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/rows/labeled_icon_action.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/icon_button.h"
#include "ui/modal_overlay.h"
#include "ui/theme_controller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kChatSheetShare = 0.9;

} // namespace

namespace projectthread {

bool isMine(const Message &message, const std::optional<AuthUser> &user)
{
    // The empty check keeps a user without an id from matching a message whose senderUserId is
    // empty too. With user id "7", a message from "7" counts as the user's own even if its isMine
    // flag is false.
    return message.isMine || (user && !user->id.isEmpty() && user->id == message.senderUserId);
}

QString senderName(const Message &message, const AppLocalizations &l10n)
{
    // The first sender record present decides, even when its name is empty; "Unknown" stands only
    // for a message with none of the three. A pending message carries just a senderUserId and so
    // ends there, which does not show because row hides the name on the user's own messages.
    if (message.senderUser)
        return message.senderUser->name;
    if (message.senderClient)
        return message.senderClient->name;
    if (message.sender)
        return message.sender->name;
    return texts::unknown(l10n);
}

} // namespace projectthread

// Builds no widgets: _scaffold stays null until assemble has run, so showThread must not be called
// before it.
ProjectThreadSheet::ProjectThreadSheet(state::Scope &scope, ChatSheetHost host, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _host(std::move(host))
    , _user(scope.read(signedInAuthUserProvider))
{ }

void ProjectThreadSheet::assemble(
    Frame frame, std::function<std::shared_ptr<ChatThreadNotifier>()> thread)
{
    // Set before anything else here, since composer() below already reads isProjectDeleted and
    // projectId from it.
    _frame = std::move(frame);
    _thread = std::move(thread);
    // The host's header wins. The sheet's own builder takes no parent, so it is wrapped to fit the
    // scaffold's signature, with a copy of the function that leaves _frame.header in place.
    auto header = _host.headerBuilder;
    if (!header)
        header = [own = _frame.header](QWidget *, std::function<void()> toggleSearch) {
            return own(std::move(toggleSearch));
        };
    ChatSheetScaffold::Args args { .header = std::move(header),
        .visitorStrip = _frame.visitorStrip,
        .bubble = [this](const Message &message, qsizetype index,
                      bool isFirstOfRun) { return row(message, index, isFirstOfRun); },
        .composer = composer(),
        .onRetry = [this] { retryLoad(); },
        .emptyIcon = _frame.emptyIcon };
    // By now composer() has run and set _input, or left it null for a deleted project; the watches
    // below depend on that.
    _scaffold = new ChatSheetScaffold(std::move(args), pageTexts(this), this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_scaffold);

    _watches.push_back(state::listen(_scope, signedInAuthUserProvider, this,
        [this](const auto &, const std::optional<AuthUser> &next) {
            // Must change before the thread is shown again, because isMine compares each sender
            // with _user.
            _user = next;
            if (_shown)
                showThread(*_shown);
        }));
    const QString companyId = _user && _user->company ? _user->company->id : QString();
    // Mentions need a company whose team can be listed and an input to offer them in, so a deleted
    // project starts no team watch.
    if (!companyId.isEmpty() && _input) {
        _watches.push_back(state::watch(_scope, teamMembersProvider(companyId), this,
            [this](const state::AsyncValue<QList<TeamMember>> &members) {
                // While the members are loading or their read has failed without a value, the
                // input keeps the list it has.
                if (members.hasValue())
                    _input->setMentionMembers(*members.valueOrNull());
            }));
    }
    _watches.push_back(state::watch(_scope, projectTypingStatusProvider(_frame.projectId), this,
        [this](const TypingState &typing) {
            // Kept even when no typing line exists yet: typingLine reads it to start in the right
            // state. Both labels are QPointers, so a header that has been destroyed is skipped.
            _isTyping = typing.isTyping;
            if (_typingLine)
                _typingLine->setVisible(_isTyping);
            if (_hiddenWhileTyping)
                _hiddenWhileTyping->setVisible(!_isTyping);
        }));
    if (_input) {
        // The typing signal's holder lives while the chat is open, so its wait survives a pause.
        _watches.push_back(state::watch(_scope, sendProjectTypingStatusProvider(_frame.projectId),
            this, [](const std::monostate &) {}));
    }
    // The rows take their colours when made: a change of theme makes them again.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this, [this] {
        if (_shown)
            showThread(*_shown);
    });
    // The read mark goes once the sheet has been laid out.
    QTimer::singleShot(0, this, &ProjectThreadSheet::markRead);
}

void ProjectThreadSheet::keepWatching(state::Subscription subscription)
{
    _watches.push_back(std::move(subscription));
}

// The chat is marked read again only between two loaded states without a failure, since assemble
// has already scheduled the mark for the opening. Going from messages a, b to a, b, c marks it
// when c is the client's, but not when c is the user's own or still pending. Showing the same
// thread again brings no new id and so marks nothing.
void ProjectThreadSheet::showThread(const ChatThread &thread)
{
    // A copy first: `thread` may be the one held, shown again.
    const std::optional<ChatThread> before = _shown;
    _shown = thread;
    _scaffold->setThread(thread.messages, thread.isLoaded, thread.loadError);
    // A reply that comes in while the sheet shows the thread is read here.
    if (before && before->isLoaded && !before->loadError && thread.isLoaded && !thread.loadError
        && arrivedFromOthers(before->messages, thread.messages,
            [this](const Message &message) { return projectthread::isMine(message, _user); }))
        markRead();
}

void ProjectThreadSheet::retryLoad()
{
    // refresh records the failure in the thread and then throws it on, so a failed retry reaches
    // the snack bar as well as the message area.
    runForOwner(
        this, [thread = _thread()] { return thread->refresh(); },
        [this](const std::exception_ptr &failure) {
            SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        });
}

QWidget *ProjectThreadSheet::row(const Message &message, qsizetype index, bool isFirstOfRun)
{
    const bool mine = projectthread::isMine(message, _user);
    // The user's own picture comes from _user, because a pending message has no senderUser to take
    // it from. For others, a sender user without a picture falls through to the client's, and with
    // neither the URL is empty.
    std::optional<QString> avatar;
    if (mine)
        avatar = _user ? _user->avatar : std::nullopt;
    else if (message.senderUser && message.senderUser->avatar)
        avatar = message.senderUser->avatar;
    else if (message.senderClient)
        avatar = message.senderClient->avatar;
    MessageBubble::Args args { .message = message,
        .isMe = mine,
        .senderName = projectthread::senderName(message, pageTexts(this)),
        .senderAvatarUrl = avatar.value_or(QString()),
        .isFirstOfRun = isFirstOfRun,
        .showSenderName = isFirstOfRun && !mine,
        .timeZone = userTimeZone(_scope) };
    if (message.sendStatus == MessageSendStatus::Failed) {
        // Only the id is captured: retryMessage looks the message up in the thread as it is then,
        // and send finds the idempotency key stored for that id, so the retry goes out under the
        // same key.
        args.onRetry = [this, id = message.id] {
            runForOwner(this, [thread = _thread(), id] { return thread->retryMessage(id); });
        };
    }
    // Captures a copy, as the reference given to row need not outlive the call.
    args.onReply = [this, message] { setReplyingTo(message); };
    // Runs after the shared arguments are filled in, so the sheet can add to them or override
    // them.
    if (_frame.decorate)
        _frame.decorate(args, message, index, mine);
    auto *bubble = new MessageBubble(std::move(args), pageTexts(this));
    bubble->setObjectName(u"chatRow_"_s + message.id);
    return bubble;
}

QWidget *ProjectThreadSheet::composer()
{
    // Returns with _input still null, which is why its other uses in this class test it first.
    if (_frame.isProjectDeleted)
        return new DeletedProjectComposer(pageTexts(this));
    const QString projectId = _frame.projectId;
    ChatInput::Args args {
        .onSendText = [this](const QString &text,
                          const std::optional<QList<qint64>> &ids) { sendText(text, ids); },
        .onSendImage =
            [this](const QString &path) {
                runForOwner(
                    this, [thread = _thread(), path] { return thread->sendImageMessage(path); });
                // Comes after the send is handed over, because the scroll waits for the message
                // just given to the thread.
                scrollChatToBottom(_scaffold->list());
            },
        .onSendAudio =
            [this](const QString &path, int seconds) {
                runForOwner(this, [thread = _thread(), path, seconds] {
                    return thread->sendAudioMessage(path, seconds);
                });
                scrollChatToBottom(_scaffold->list());
            },
        .onTextChanged =
            [this, projectId] {
                // The same provider that assemble watches, so each keystroke reaches the holder
                // kept alive there.
                _scope.notifier(sendProjectTypingStatusProvider(projectId))->onTextChanged();
            },
        .enableVoice = true,
        .showAttachments = true,
        .enableMentions = true,
        .currentUserId = _user ? _user->id : QString(),
        .onCancelReply = [this] { setReplyingTo(std::nullopt); },
    };
    _input = new ChatInput(std::move(args), pageTexts(this),
        ChatInput::Services { .picker = _scope.read(chatImagePickerProvider) });
    _input->setObjectName(u"chatSheetInput"_s);
    return _input;
}

void ProjectThreadSheet::sendText(
    const QString &text, const std::optional<QList<qint64>> &mentionedUserIds)
{
    // The quote goes in two forms: the RepliedMessage is shown in the pending bubble, while the id
    // is what is sent to the backend. Both are copied out before _replyingTo is cleared below.
    std::optional<RepliedMessage> quote;
    std::optional<QString> quoteId;
    if (_replyingTo) {
        quote = RepliedMessage::quoting(*_replyingTo);
        quoteId = _replyingTo->id;
    }
    runForOwner(this,
        [thread = _thread(), text, ids = mentionedUserIds.value_or(QList<qint64>()), quote,
            quoteId] { return thread->sendMessage(text, ids, quote, quoteId); });
    // Cleared without waiting for the answer. If the send fails, the held message still has its
    // repliedToId and a retry sends it again.
    if (_replyingTo)
        setReplyingTo(std::nullopt);
    scrollChatToBottom(_scaffold->list());
}

void ProjectThreadSheet::setReplyingTo(std::optional<Message> message)
{
    // Starting, cancelling and sending a reply all pass through here, which keeps the field and
    // the input's preview in step.
    _replyingTo = std::move(message);
    if (_input)
        _input->setReplyTo(_replyingTo);
}

void ProjectThreadSheet::markRead()
{
    const auto reads = _scope.notifier(projectChatReadProvider);
    // The project id and the team or client flag are copied, so the task does not read the sheet's
    // members when it runs.
    runForOwner(this, [reads, projectId = _frame.projectId, internal = _frame.internal] {
        return reads->markRead(projectId, internal);
    });
}

QVBoxLayout *ProjectThreadSheet::headerColumn(QWidget *header)
{
    const ui::Theme &theme = ui::theme();
    // Constructing the row with the header installs it as the header's layout, which
    // addHeaderActions later fetches to append its buttons.
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(theme.spacing.lg, theme.spacing.md, theme.spacing.sm, theme.spacing.md);
    row->setSpacing(theme.spacing.xs);
    auto *column = new QVBoxLayout;
    column->setSpacing(theme.spacing.xxs);
    row->addLayout(column, 1);
    return column;
}

QLabel *ProjectThreadSheet::typingLine(const QString &name, QWidget *hidden)
{
    QLabel *line = chatHeaderText(
        texts::typing(pageTexts(this)), ui::theme().text.bodySmall, chatPrimaryColour, name);
    QFont italic = line->font();
    italic.setItalic(true);
    line->setFont(italic);
    // Someone may already be typing when the header is made, and the watch can only update labels
    // it has been given. A second call replaces the pair, after which the earlier labels are no
    // longer followed.
    line->setVisible(_isTyping);
    hidden->setVisible(!_isTyping);
    _typingLine = line;
    _hiddenWhileTyping = hidden;
    return line;
}

ChatPill *ProjectThreadSheet::codeBadge(const QString &code, const QString &name)
{
    const ui::Theme &theme = ui::theme();
    // The background is passed as a function that reads the theme when called, while the text
    // colour and style are taken now.
    auto *badge = new ChatPill({}, code, theme.colors.onSurfaceVariant,
        theme.text.labelSmall.withWeight(600),
        [] { return ui::theme().colors.surfaceContainerHighest; });
    badge->setObjectName(name);
    return badge;
}

void ProjectThreadSheet::addHeaderActions(QWidget *header, std::function<void()> toggleSearch,
    QWidget *extra, const std::optional<QString> &clientId)
{
    const AppLocalizations l10n = pageTexts(this);
    // The cast is unchecked: headerColumn must have been called on this same header first.
    auto *row = static_cast<QHBoxLayout *>(header->layout());
    auto *search = new ui::IconButton(u"search"_s);
    search->setObjectName(u"chatHeaderSearch"_s);
    search->setToolTip(texts::searchMessages(l10n));
    connect(search, &ui::IconButton::clicked, search, [toggleSearch] { toggleSearch(); });
    row->addWidget(search);
    if (extra)
        row->addWidget(extra);
    if (!_frame.isProjectDeleted)
        row->addWidget(viewAction(
            u"folder_open"_s, texts::viewProject(l10n), u"chatViewProject"_s, projectLocation()));
    // The client's page is for who may see clients.
    if (clientId && signedInMay(_scope, u"crm.view_clients"_s))
        row->addWidget(viewAction(u"person"_s, texts::viewClient(l10n), u"chatViewClient"_s,
            locationOf(routeids::clientDetail, { { u"id"_s, *clientId } })));
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"chatHeaderClose"_s);
    close->setToolTip(texts::close(l10n));
    connect(close, &ui::IconButton::clicked, this, [this] {
        // A host with its own onClose takes over closing entirely; otherwise the enclosing modal
        // is looked for.
        if (_host.onClose) {
            _host.onClose();
            return;
        }
        closeSheet();
    });
    row->addWidget(close);
}

QString ProjectThreadSheet::projectLocation() const
{
    return locationOf(routeids::projectDetail, { { u"id"_s, _frame.projectId } });
}

void ProjectThreadSheet::openModal(QWidget *context, QWidget *content)
{
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, kChatSheetShare);
    // The sheet stands over the window: the pages it opens go to the router of its opener.
    shareRouterOf(context, sheet);
    sheet->open();
}

QWidget *ProjectThreadSheet::viewAction(
    const QString &icon, const QString &label, const QString &name, const QString &location)
{
    auto *action = new LabeledIconAction(icon, label, [this, location] { openPage(location); });
    action->setObjectName(name);
    return action;
}

void ProjectThreadSheet::closeSheet()
{
    // Closes the nearest overlay above the sheet and stops, so an outer one stays open. An
    // embedded sheet with no overlay above it is left as it is.
    for (QWidget *each = parentWidget(); each; each = each->parentWidget()) {
        if (auto *sheet = qobject_cast<ui::ModalOverlay *>(each)) {
            sheet->close();
            return;
        }
    }
}

void ProjectThreadSheet::openPage(const QString &location)
{
    // Looked up before the sheet closes, while its place in the widget tree still leads to the
    // router. The push holds this pointer and not the sheet, which may be gone by the time it
    // runs.
    QPointer<router::Router> router(routerOf(this));
    const auto push = [router, location] {
        if (router)
            pushPage(*router, location);
    };
    // An embedded chat stays in its page, so there is no closing to wait for.
    if (_host.embedded) {
        push();
        return;
    }
    closeSheet();
    // The page opens once the sheet has gone.
    QTimer::singleShot(0, router.data(), push);
}
