#include "presentation/common/support/live_chat_moderation.h"

#include "core/errors/error_messages.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "data/datasources/messaging/widget_block_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/navigation/conversation_lists.h"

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

QString liveChatModerationLowerEmail(const nlohmann::ordered_json &block)
{
    const auto found = block.find("email");
    if (found == block.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>()).toLower();
}

/// The block's id as text; none when it has none.
std::optional<QString> liveChatModerationBlockId(const nlohmann::ordered_json &block)
{
    const auto found = block.find("id");
    if (found == block.end())
        return std::nullopt;
    if (found->is_string())
        return QString::fromStdString(found->get<std::string>());
    if (found->is_number_integer())
        return QString::number(found->get<qint64>());
    return std::nullopt;
}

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
    if (!email || email->isEmpty())
        return std::nullopt;
    return email->toLower();
}

bool LiveChatModeration::isBanned(
    const std::optional<QString> &email, const nlohmann::ordered_json &blocks)
{
    if (!email || !blocks.is_array())
        return false;
    for (const auto &block : blocks) {
        if (block.is_object() && liveChatModerationLowerEmail(block) == *email)
            return true;
    }
    return false;
}

QList<LiveChatModeration::Choice> LiveChatModeration::choicesFor(
    const Conversation &chat, bool banned)
{
    QList<Choice> choices { chat.archivedAt ? Choice::reopen : Choice::close };
    if (visitorEmailOf(chat))
        choices.append(banned ? Choice::unban : Choice::ban);
    return choices;
}

bool LiveChatModeration::banned() const
{
    const auto blocks = _scope.read(widgetBlocksProvider);
    return blocks.hasValue() && isBanned(visitorEmailOf(_chat), blocks.valueOr({}));
}

ui::Dialog *LiveChatModeration::showMenu()
{
    if (!_context)
        return nullptr;
    const AppLocalizations l10n = AppLocalizations::of(_context);
    auto *dialog = new ui::Dialog(texts::actions(l10n), _context->window());
    dialog->setObjectName(QStringLiteral("liveChatActionsDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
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
        button->setObjectName(QStringLiteral("liveChatAction_%1").arg(int(choice)));
        if (choice == Choice::ban)
            button->setContentColor(QColor::fromRgba(kLiveChatModerationDanger));
        connect(button, &QAbstractButton::clicked, dialog, [this, dialog, choice] {
            dialog->accept();
            run(choice);
        });
        dialog->contentLayout()->addWidget(button);
    }
    dialog->open();
    return dialog;
}

ui::Dialog *LiveChatModeration::askToBan()
{
    const auto email = visitorEmailOf(_chat);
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
        askToBan();
        break;
    case Choice::unban:
        runForOwner(this, [this]() -> QCoro::Task<> { co_await unban(); });
        break;
    }
}

QCoro::Task<> LiveChatModeration::archive()
{
    const auto source = _scope.read(messageDataSourceProvider);
    auto pending = reportChatChange(source->archiveConversation(_chat.id), texts::chatClosed);
    co_await std::move(pending);
}

QCoro::Task<> LiveChatModeration::unarchive()
{
    const auto source = _scope.read(messageDataSourceProvider);
    auto pending = reportChatChange(source->unarchiveConversation(_chat.id), texts::chatReopened);
    co_await std::move(pending);
}

QCoro::Task<> LiveChatModeration::reportChatChange(
    QCoro::Task<Conversation> request, QString (*successText)(const AppLocalizations &))
{
    const QPointer<LiveChatModeration> self(this);
    try {
        co_await std::move(request);
    } catch (...) {
        if (self)
            fail(std::current_exception());
        co_return;
    }
    if (!self)
        co_return;
    _scope.invalidate(liveChatConversationsProvider);
    succeed(successText(AppLocalizations::of(_context)));
}

QCoro::Task<> LiveChatModeration::ban(QString reason)
{
    const auto email = visitorEmailOf(_chat);
    if (!email)
        co_return;
    const QPointer<LiveChatModeration> self(this);
    const auto blocks = _scope.read(widgetBlockDataSourceProvider);
    const auto messages = _scope.read(messageDataSourceProvider);
    const QString chatId = _chat.id;
    try {
        auto pending = blocks->block(
            *email, reason.trimmed().isEmpty() ? std::nullopt : std::optional(reason.trimmed()));
        co_await std::move(pending);
        co_await messages->archiveConversation(chatId);
    } catch (...) {
        if (self)
            fail(std::current_exception());
        co_return;
    }
    if (!self)
        co_return;
    _scope.invalidate(widgetBlocksProvider);
    _scope.invalidate(liveChatConversationsProvider);
    succeed(texts::liveVisitorsVisitorBanned(AppLocalizations::of(_context)));
}

QCoro::Task<> LiveChatModeration::unban()
{
    const auto email = visitorEmailOf(_chat);
    if (!email)
        co_return;
    const QPointer<LiveChatModeration> self(this);
    const auto source = _scope.read(widgetBlockDataSourceProvider);
    try {
        const nlohmann::ordered_json blocks = co_await source->list();
        std::optional<QString> id;
        for (const auto &block : blocks.is_array() ? blocks : nlohmann::ordered_json::array()) {
            if (block.is_object() && liveChatModerationLowerEmail(block) == *email) {
                id = liveChatModerationBlockId(block);
                break;
            }
        }
        // The block may be gone by now: nothing to undo, nothing to say.
        if (!id)
            co_return;
        co_await source->unblock(*id);
    } catch (...) {
        if (self)
            fail(std::current_exception());
        co_return;
    }
    if (!self)
        co_return;
    _scope.invalidate(widgetBlocksProvider);
    succeed(texts::liveVisitorsVisitorUnbanned(AppLocalizations::of(_context)));
}

void LiveChatModeration::succeed(const QString &message)
{
    if (_context)
        SnackBarHelper::showSuccess(_context, message);
}

void LiveChatModeration::fail(const std::exception_ptr &failure)
{
    if (_context)
        SnackBarHelper::showError(_context, friendlyErrorMessage(failure));
}
