#pragma once

#include "presentation/features/messages/chat/chat_screen.h"

#include <QWidget>

/// Who a chat is with: the company's logo and name, over a Close button. Opened from the chat's
/// info button.
class ConversationInfoSheet : public QWidget {
    Q_OBJECT
public:
    explicit ConversationInfoSheet(const ChatParty &party, QWidget *parent = nullptr);

    /// Opens the sheet over `context`'s window at half its height.
    static void show(QWidget *context, const ChatParty &party);

signals:
    void closeRequested();
};
