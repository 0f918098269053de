/*
 * Shows one live chat: a header, the messages in a scroll area and a line to type in. Every change
 * of the watched thread goes through render(), which replaces the whole content of the scroll area
 * with messages, a loader, a hint or a failure; the input lies outside it and keeps its text.
 * Sending goes through the live chat writes and adds nothing to the view itself. The header's
 * requests are passed on as signals, since going back, minimising and the menus are the owner's
 * work.
 */
#include "presentation/common/support/live_chat_conversation.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/chat/sheet/chat_failure_box.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/live_chat_header.h"
#include "presentation/common/support/live_chat_rules.h"
#include "presentation/common/support/live_chat_writes_holder.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Time for new rows to be laid out before the animated scroll reads how far it can go.
constexpr int kLiveChatConversationScrollDelayMs = 100;
constexpr int kLiveChatConversationScrollMs = 200;

// Builds one message bubble. Plain text is set explicitly, since QLabel would otherwise take
// content that looks like markup for rich text. With startsRun the sender's name goes on a line of
// its own above the content, so "Hello" from Guest becomes two lines.
QLabel *liveChatConversationMessageLabel(
    const Message &message, bool own, const QString &sender, bool startsRun)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(startsRun ? sender + u'\n' + message.content : message.content);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const ui::Theme &theme = ui::theme();
    const QColor background = own ? theme.colors.primaryContainer : theme.colors.surfaceVariant;
    const QColor foreground = own ? theme.colors.onPrimaryContainer : theme.colors.onSurfaceVariant;
    label->setStyleSheet(
        QStringLiteral("background:%1;color:%2;border-radius:12px;padding:6px 10px;")
            .arg(background.name(), foreground.name()));
    return label;
}

} // namespace

// Without a user id no message counts as the user's own, and all stand on the left. The thread is
// watched last, once the scroll area that its callback fills is in place.
LiveChatConversation::LiveChatConversation(state::Scope &scope, const Conversation &chat,
    bool showBack, const std::optional<QString> &userId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _chat(chat)
    , _userId(userId)
    , _scroll(new QScrollArea)
    , _input(new QLineEdit)
{
    setObjectName(QStringLiteral("liveChatConversation"));
    const AppLocalizations l10n = AppLocalizations::of(parent);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    auto *header = new LiveChatHeader(
        {
            .title = liveChatDisplayName(chat, l10n),
            .subtitle = texts::liveChat(l10n),
            .back = showBack,
            .info = true,
            .actions = true,
            .actionsTooltip = texts::actions(l10n),
            .minimizeTooltip = texts::close(l10n),
        },
        this);
    // Signal to signal: the conversation passes the header's requests on and does not act on them.
    connect(header, &LiveChatHeader::backRequested, this, &LiveChatConversation::backRequested);
    connect(header, &LiveChatHeader::infoRequested, this, &LiveChatConversation::infoRequested);
    connect(
        header, &LiveChatHeader::actionsRequested, this, &LiveChatConversation::actionsRequested);
    connect(
        header, &LiveChatHeader::minimizeRequested, this, &LiveChatConversation::minimizeRequested);
    column->addWidget(header);
    _scroll->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the view, which lets long messages wrap; with the horizontal
    // bar off there is no sideways scrolling.
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(_scroll, 1);
    auto *inputRow = new QHBoxLayout;
    inputRow->setContentsMargins(ui::theme().spacing.sm,
        ui::theme().spacing.xs + ui::theme().spacing.xxs, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    _input->setObjectName(QStringLiteral("liveChatInput"));
    inputRow->addWidget(_input, 1);
    auto *sendButton = new ui::IconButton(QStringLiteral("send"));
    sendButton->setObjectName(QStringLiteral("liveChatSend"));
    connect(sendButton, &QAbstractButton::clicked, this, &LiveChatConversation::send);
    // Return and the button share send(), so both follow the same rule for blank text.
    connect(_input, &QLineEdit::returnPressed, this, &LiveChatConversation::send);
    inputRow->addWidget(sendButton);
    column->addLayout(inputRow);
    // The visitor's answers arrive by the thread's poll while the conversation is shown; a
    // failed first read shows its failure with a retry until a read succeeds.
    _messages = state::watch(_scope, chatMessagesProvider(chat.id), this,
        [this](const ChatThread &thread) { render(thread); });
}

// The order of the cases matters. A load error on a loaded thread goes before any messages;
// messages show even before the thread counts as loaded; only an empty thread gets the loader or
// the hint. Each case without messages sets _shown to 0, so the next messages, say 3 of them,
// differ from it and bring a scroll to the end.
void LiveChatConversation::render(const ChatThread &thread)
{
    if (thread.isLoaded && thread.loadError) {
        _shown = 0;
        auto *failure = new ChatFailureBox(AppLocalizations::of(this), [this] { retryLoad(); });
        failure->setObjectName(QStringLiteral("liveChatFailure"));
        failure->setFailure(*thread.loadError);
        showPlaceholder(failure);
        return;
    }
    if (!thread.messages.isEmpty()) {
        showMessages(thread.messages);
        return;
    }
    _shown = 0;
    // The loader stays until a load succeeds; then an empty chat invites the first message.
    if (!thread.isLoaded) {
        showPlaceholder(new AppLoader(40));
        return;
    }
    auto *hint = new QLabel(texts::sendMessageToStart(AppLocalizations::of(this)));
    hint->setObjectName(QStringLiteral("liveChatStartHint"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    setTextColor(hint, ui::theme().colors.onSurfaceVariant);
    showPlaceholder(hint);
}

// The scroll area owns the box and deletes the one before it, so no pointer to earlier content may
// be kept.
void LiveChatConversation::showPlaceholder(QWidget *placeholder)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->addWidget(placeholder, 1, Qt::AlignCenter);
    _scroll->setWidget(box);
}

// Rebuilds all rows at each change of the thread, and queues a scroll to the end only when the
// number of messages differs from the last one shown: from 5 to 6 it scrolls, from 5 to 5 it does
// not.
void LiveChatConversation::showMessages(const QList<Message> &messages)
{
    const QString displayName = liveChatDisplayName(_chat, AppLocalizations::of(this));
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    layout->setSpacing(ui::theme().spacing.xs);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        const Message &message = messages.at(i);
        const bool own = _userId && message.senderUserId == *_userId;
        // A run is a stretch of messages from one sender. With senders A, A, B, A, runs start at
        // the first, third and fourth message; the last two of these also get extra space above.
        const bool startsRun = i == 0 || messages.at(i - 1).senderUserId != message.senderUserId;
        // A message without sender details goes under the chat's display name.
        const QString sender = message.senderUser ? message.senderUser->name : displayName;
        if (startsRun && i > 0)
            layout->addSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        // The bubble wraps within three quarters of the row, on the sender's side.
        auto *row = new QHBoxLayout;
        // The name is left out of the user's own messages, which their side and colour already
        // mark.
        QLabel *bubble = liveChatConversationMessageLabel(message, own, sender, startsRun && !own);
        bubble->setObjectName(QStringLiteral("liveChatMessage_") + message.id);
        // A fixed limit in pixels, about 72 percent of a panel 360 wide.
        bubble->setMaximumWidth(260);
        if (own)
            row->addStretch(1);
        row->addWidget(bubble);
        if (!own)
            row->addStretch(1);
        layout->addLayout(row);
    }
    // Takes up spare height below, so a few messages stay together at the top instead of spreading
    // over the view.
    layout->addStretch(1);
    _scroll->setWidget(box);
    if (messages.size() == _shown)
        return;
    _shown = messages.size();
    // The first scroll jumps, so the chat opens at its end; later ones glide. Even the jump goes
    // through a timer, as the scroll bar learns its new maximum only once the rows are laid out.
    // With this as context the call is dropped if the conversation is gone.
    const bool first = !_scrolledOnce;
    _scrolledOnce = true;
    QTimer::singleShot(first ? 0 : kLiveChatConversationScrollDelayMs, this,
        [this, first] { scrollToEnd(!first); });
}

// A successful refresh needs no handler here: the watch on the thread renders it. A failed one is
// also told in a snack bar.
void LiveChatConversation::retryLoad()
{
    const auto thread = _scope.notifier(chatMessagesProvider(_chat.id));
    runForOwner(
        this, [thread] { return thread->refresh(); },
        [this](const std::exception_ptr &failure) {
            SnackBarHelper::showError(this, friendlyErrorMessage(failure));
        });
}

void LiveChatConversation::scrollToEnd(bool animate)
{
    QScrollBar *bar = _scroll->verticalScrollBar();
    if (!animate) {
        bar->setValue(bar->maximum());
        return;
    }
    // No start value is set, so it glides from wherever the bar stands. The end is fixed here,
    // when it starts. The animation belongs to the bar and deletes itself when it stops.
    auto *animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(kLiveChatConversationScrollMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setEndValue(bar->maximum());
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void LiveChatConversation::send()
{
    // Spaces around the text are dropped, and a message of nothing else is not sent and stays in
    // the field.
    const QString text = _input->text().trimmed();
    if (text.isEmpty())
        return;
    _input->clear();
    const auto writes = _scope.notifier(liveChatWritesProvider);
    // The field is cleared at once; a refused message is put back for another try. The sent
    // message shows through the change notice.
    runAction(this, [writes, id = _chat.id, text] { return writes->sendMessage(id, text); },
        { .done = {}, .failed = [this, text](std::exception_ptr) {
             // Put back only into an empty field, so a refused message never overwrites what was
             // typed while it was on its way. It returns in its trimmed form.
             if (_input->text().isEmpty())
                 _input->setText(text);
         } });
}
