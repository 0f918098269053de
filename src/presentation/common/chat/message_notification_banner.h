#pragma once

#include "presentation/common/chat/new_message_notifier.h"
#include "presentation/common/widgets/status/slide_down_banner.h"

/// The card that announces a chat message: the sender's picture and name and a one-line
/// preview of the message.
class MessageNotificationBanner : public SlideDownBanner {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kDisplayTime { 8 };

    MessageNotificationBanner(const IncomingMessage &incoming, std::function<void()> onTap,
        std::function<void()> onDismiss, QWidget *window,
        std::shared_ptr<const AppClock> clock = {});

    /// The one-line text of a message: its content, or a mark of its attachment's kind.
    static QString messagePreview(const Message &message);

    /// Shows another message in place.
    void showMessage(const IncomingMessage &incoming);
    [[nodiscard]] const IncomingMessage &incoming() const { return _incoming; }

private:
    MessageNotificationBanner(const IncomingMessage &incoming, QWidget *holder,
        std::function<void()> onTap, std::function<void()> onDismiss, QWidget *window,
        std::shared_ptr<const AppClock> clock);

    IncomingMessage _incoming;
    QWidget *_avatarHolder;
};
