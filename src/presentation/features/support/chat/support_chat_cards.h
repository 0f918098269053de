#pragma once

#include "l10n/app_localizations.h"

#include <QString>

#include <functional>
#include <optional>

class AppClock;
class QWidget;
struct SupportChatExecutedAction;
struct SupportChatPendingAction;
struct SupportChatUiCard;

/// The cards and chips under an assistant's message. Each is made from its inputs and keeps no
/// state; its actions are the callbacks given.
namespace supportchat {

/// The action that waits for the user, or how it ended. Its expiry is judged on `clock` when it
/// is made. While `busy` a spinner stands in place of the buttons.
QWidget *pendingActionCard(const AppLocalizations &l10n, const SupportChatPendingAction &action,
    const AppClock &clock, bool busy, std::function<void()> onConfirm,
    std::function<void()> onCancel);
QWidget *executedActionCard(const AppLocalizations &l10n, const SupportChatExecutedAction &action,
    std::function<void()> onOpen);
QWidget *ticketCreatedChip(const AppLocalizations &l10n, const std::optional<QString> &ticketNumber,
    std::function<void()> onTap);
QWidget *actionChip(const QString &icon, const QString &label, const QString &sublabel,
    std::function<void()> onTap);
QWidget *uiCard(const SupportChatUiCard &card, std::function<void(const QString &url)> onOpenUrl);

} // namespace supportchat
