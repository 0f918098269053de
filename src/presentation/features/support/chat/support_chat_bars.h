#pragma once

#include "l10n/app_localizations.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
struct SupportChatSession;

/// The headers, notices, bars and whole-tab views of the support chat. Each is made from its
/// inputs and keeps no state; its actions are the callbacks given.
namespace supportchat {

/// The assistant's header: its "AI"/"OFF" pill and, when given, the start-new button.
QWidget *chatHeader(const AppLocalizations &l10n, bool aiEnabled, std::function<void()> onStartNew);
/// The live chat's header: who helps, who is awaited, or that the chat ended.
QWidget *liveChatHeader(const AppLocalizations &l10n,
    const std::optional<SupportChatSession> &session, std::function<void()> onEnd);
QWidget *startLiveChat(const AppLocalizations &l10n, std::function<void()> onStart);
QWidget *talkToHumanBar(const AppLocalizations &l10n, std::function<void()> onTap);
QWidget *restartLiveChatBar(const AppLocalizations &l10n, std::function<void()> onRestart);
/// A notice strip tinted `tint`.
QWidget *banner(const QColor &tint, const QString &text, const QString &icon);
QWidget *emptyChat(const AppLocalizations &l10n);
/// The conversation that did not load, with the failure in words and a retry.
QWidget *loadError(
    const AppLocalizations &l10n, const QString &error, std::function<void()> onRetry);

} // namespace supportchat
