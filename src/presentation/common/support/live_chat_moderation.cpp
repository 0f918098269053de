/*
 * Offers and carries out the moderation steps for one chat. showMenu lists what choicesFor allows,
 * and a click closes the menu and hands the choice to run, which starts the request at once or,
 * for a ban, asks for a reason first through askToBan. Requests are made by the notifier of
 * liveChatWritesProvider and awaited through awaitAction, and succeed shows the message
 * afterwards. The chat is a copy taken at construction, so the choices follow its state at that
 * moment.
 */
#include "presentation/common/support/live_chat_moderation.h"

#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/support/live_chat_blocks_provider.h"
#include "presentation/common/support/live_chat_rules.h"
#include "presentation/common/support/live_chat_writes_holder.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

namespace {

constexpr QRgb kLiveChatModerationDanger = fixedcolors::kBrick;

} // namespace

LiveChatModeration::LiveChatModeration(state::Scope &scope, QWidget *context, Conversation chat)
    : QObject(context)
    , _scope(scope)
    , _context(context)
    , _chat(std::move(chat))
{ }

std::optional<QString> LiveChatModeration::visitorEmailOf(const Conversation &chat)
{
    const auto email = chat.visitorEmail();
    // An empty address counts as none. isBanned relies on this, since widgetBlockEmail also gives
    // an empty text for a block without an address and the two would match.
    if (!email || email->isEmpty())
        return std::nullopt;
    return email->toLower();
}

// Expects the address in small letters already, as visitorEmailOf returns it, because only the
// block's side is lowered during the comparison. Anything but an array of blocks means not banned.
bool LiveChatModeration::isBanned(
    const std::optional<QString> &email, const nlohmann::ordered_json &blocks)
{
    if (!email || !blocks.is_array())
        return false;
    for (const auto &block : blocks) {
        if (block.is_object() && widgetBlockEmail(block) == *email)
            return true;
    }
    return false;
}

QList<LiveChatModeration::Choice> LiveChatModeration::choicesFor(
    const Conversation &chat, bool banned)
{
    // An archived chat whose visitor is banned gives reopen and unban; an open chat without an
    // e-mail gives close alone.
    QList<Choice> choices { chat.archivedAt ? Choice::reopen : Choice::close };
    if (visitorEmailOf(chat))
        choices.append(banned ? Choice::unban : Choice::ban);
    return choices;
}

bool LiveChatModeration::banned() const
{
    const auto blocks = _scope.read(widgetBlocksProvider);
    // As long as the blocks have no value the visitor counts as not banned, so the menu then
    // offers a ban.
    return blocks.hasValue() && isBanned(visitorEmailOf(_chat), blocks.valueOr({}));
}

ui::Dialog *LiveChatModeration::showMenu()
{
    if (!_context)
        return nullptr;
    const AppLocalizations l10n = AppLocalizations::of(_context);
    auto *dialog = new ui::Dialog(texts::actions(l10n), _context->window());
    dialog->setObjectName(QStringLiteral("liveChatActionsDialog"));
    // The dialog deletes itself when it closes, so the returned pointer may be used only while it
    // is open.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The ban state is read once, as the menu is built; the buttons do not change while it is
    // open.
    for (const Choice choice : choicesFor(_chat, banned())) {
        QString icon;
        QString label;
        switch (choice) {
        case Choice::close:
            icon = QStringLiteral("check_circle");
            label = texts::liveVisitorsActionClose(l10n);
            break;
        case Choice::reopen:
            icon = QStringLiteral("refresh");
            label = texts::liveVisitorsActionReopen(l10n);
            break;
        case Choice::ban:
            icon = QStringLiteral("block");
            label = texts::liveVisitorsActionBan(l10n);
            break;
        case Choice::unban:
            icon = QStringLiteral("lock_open");
            label = texts::liveVisitorsActionUnban(l10n);
            break;
        }
        auto *button = new ui::Button(label, ui::Button::Variant::Text);
        button->setIconName(icon);
        // The name ends in the number of the enum value, from liveChatAction_0 for close to
        // liveChatAction_3 for unban, so reordering Choice renames the buttons.
        button->setObjectName(QStringLiteral("liveChatAction_%1").arg(int(choice)));
        if (choice == Choice::ban)
            button->setContentColor(QColor::fromRgba(kLiveChatModerationDanger));
        connect(button, &QAbstractButton::clicked, dialog, [this, dialog, choice] {
            // The menu is closed first, so that the ban dialog opened by run does not appear on
            // top of it.
            dialog->accept();
            run(choice);
        });
        dialog->contentLayout()->addWidget(button);
    }
    // open() returns at once instead of waiting for an answer; the choice arrives later through
    // the click handlers.
    dialog->open();
    return dialog;
}

ui::Dialog *LiveChatModeration::askToBan()
{
    const auto email = visitorEmailOf(_chat);
    // A ban is tied to the e-mail address, so without one there is nothing to ask and the caller
    // gets null.
    if (!_context || !email)
        return nullptr;
    const AppLocalizations l10n = AppLocalizations::of(_context);
    auto *dialog = new ui::Dialog(texts::liveVisitorsActionBan(l10n), _context->window());
    dialog->setObjectName(QStringLiteral("liveChatBanDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto *body = new QLabel;
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    body->setText(texts::liveVisitorsBanDialogBody(l10n, *email));
    dialog->contentLayout()->addWidget(body);
    dialog->contentLayout()->addSpacing(ui::theme().spacing.md);
    auto *reason = new ui::TextField(texts::optionalReason(l10n));
    reason->setObjectName(QStringLiteral("liveChatBanReason"));
    dialog->contentLayout()->addWidget(reason);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected);
    ui::Button *confirm = dialog->addAction(
        texts::liveVisitorsActionBan(l10n), ui::Dialog::ActionRole::Destructive);
    confirm->setObjectName(QStringLiteral("liveChatBanConfirm"));
    connect(confirm, &QAbstractButton::clicked, dialog, [this, dialog, reason] {
        // The reason is read before accept(), because the field belongs to the dialog, which is
        // deleted once it closes.
        const QString text = reason->text().trimmed();
        dialog->accept();
        runForOwner(this, [this, text]() -> QCoro::Task<> { co_await ban(text); });
    });
    dialog->open();
    return dialog;
}

void LiveChatModeration::run(Choice choice)
{
    switch (choice) {
    case Choice::close:
        runForOwner(this, [this]() -> QCoro::Task<> { co_await archive(); });
        break;
    case Choice::reopen:
        runForOwner(this, [this]() -> QCoro::Task<> { co_await unarchive(); });
        break;
    case Choice::ban:
        // Only opens the dialog; the request itself starts when its confirm button is clicked.
        askToBan();
        break;
    case Choice::unban:
        runForOwner(this, [this]() -> QCoro::Task<> { co_await unban(); });
        break;
    }
}

QCoro::Task<> LiveChatModeration::archive()
{
    const auto writes = _scope.notifier(liveChatWritesProvider);
    auto pending = reportChatChange(writes->archive(_chat.id), texts::chatClosed);
    co_await std::move(pending);
}

QCoro::Task<> LiveChatModeration::unarchive()
{
    const auto writes = _scope.notifier(liveChatWritesProvider);
    auto pending = reportChatChange(writes->unarchive(_chat.id), texts::chatReopened);
    co_await std::move(pending);
}

// The success text comes as a function rather than a finished string, so it is looked up only
// after the request has succeeded.
QCoro::Task<> LiveChatModeration::reportChatChange(
    QCoro::Task<> request, QString (*successText)(const AppLocalizations &))
{
    // The guard lives in the coroutine and not in the object, so it can still be tested after the
    // wait; self has to be checked before any member is touched.
    const QPointer<LiveChatModeration> self(this);
    const bool changed = co_await awaitAction(_context, std::move(request));
    if (self && changed)
        succeed(successText(AppLocalizations::of(_context)));
}

QCoro::Task<> LiveChatModeration::ban(QString reason)
{
    const auto email = visitorEmailOf(_chat);
    if (!email)
        co_return;
    const QPointer<LiveChatModeration> self(this);
    const auto writes = _scope.notifier(liveChatWritesProvider);
    // Trimmed here as well, since ban can be called without the dialog. A reason of three spaces
    // becomes empty and is passed on as no reason at all.
    const QString given = reason.trimmed();
    const bool banned = co_await awaitAction(_context,
        writes->ban(*email, given.isEmpty() ? std::nullopt : std::optional(given), _chat.id));
    if (self && banned)
        succeed(texts::liveVisitorsVisitorBanned(AppLocalizations::of(_context)));
}

QCoro::Task<> LiveChatModeration::unban()
{
    const auto email = visitorEmailOf(_chat);
    if (!email)
        co_return;
    const QPointer<LiveChatModeration> self(this);
    const auto writes = _scope.notifier(liveChatWritesProvider);
    const std::optional<bool> lifted = co_await awaitAction(_context, writes->unban(*email));
    // The block may be gone by now: nothing to undo, nothing to say.
    if (self && lifted == true)
        succeed(texts::liveVisitorsVisitorUnbanned(AppLocalizations::of(_context)));
}

void LiveChatModeration::succeed(const QString &message)
{
    // The widget is tracked by a QPointer, so once it is gone the message is dropped.
    if (_context)
        SnackBarHelper::showSuccess(_context, message);
}
