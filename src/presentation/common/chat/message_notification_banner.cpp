/*
 * Fills a slide-down banner with a chat message and lets a later message take its place without a
 * new banner. The avatar sits in a holder widget that lives as long as the banner's content, so
 * only the holder's child is exchanged. The constructor and showMessage both go through
 * placeAvatar and messagePreview, which keeps first and later messages alike.
 */
#include "presentation/common/chat/message_notification_banner.h"

#include "presentation/common/widgets/images/company_avatar.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kAvatarRadius = 12;

QWidget *avatarHolder()
{
    auto *holder = new QWidget;
    holder->setObjectName(u"messageBannerAvatar"_s);
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins({});
    return holder;
}

// Leaves exactly one avatar in the holder, whether it was empty or not. takeAt hands the layout
// item to the caller but does not delete its widget, so both are deleted here; otherwise old
// pictures would stay in the holder.
void placeAvatar(QWidget *holder, const IncomingMessage &incoming)
{
    QLayout *layout = holder->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(new CompanyAvatar({ .logoUrl = incoming.senderAvatarUrl.value_or(QString()),
                                            .name = incoming.senderName,
                                            .radius = kAvatarRadius },
        holder));
}

SlideDownBanner::Options messageOptions(const IncomingMessage &incoming, QWidget *holder,
    std::function<void()> onTap, std::function<void()> onDismiss)
{
    placeAvatar(holder, incoming);
    SlideDownBanner::Options options;
    options.leading = holder;
    options.title = incoming.senderName;
    options.message = MessageNotificationBanner::messagePreview(incoming.message);
    options.onTap = std::move(onTap);
    options.onDismiss = std::move(onDismiss);
    options.displayTime = MessageNotificationBanner::kDisplayTime;
    return options;
}

} // namespace

// Delegates so that the holder exists before the base class is built: the base needs it in its
// options, and this class needs the same pointer later to exchange the avatar.
MessageNotificationBanner::MessageNotificationBanner(const IncomingMessage &incoming,
    std::function<void()> onTap, std::function<void()> onDismiss, QWidget *window,
    std::shared_ptr<const AppClock> clock)
    : MessageNotificationBanner(
        incoming, avatarHolder(), std::move(onTap), std::move(onDismiss), window, std::move(clock))
{ }

MessageNotificationBanner::MessageNotificationBanner(const IncomingMessage &incoming,
    QWidget *holder, std::function<void()> onTap, std::function<void()> onDismiss, QWidget *window,
    std::shared_ptr<const AppClock> clock)
    : SlideDownBanner(messageOptions(incoming, holder, std::move(onTap), std::move(onDismiss)),
        window, std::move(clock))
    , _incoming(incoming)
    , _avatarHolder(holder)
{
    setObjectName(u"messageNotificationBanner"_s);
}

QString MessageNotificationBanner::messagePreview(const Message &message)
{
    switch (message.type) {
    case MessageType::Image:
        return u"📷 Photo"_s;
    case MessageType::Audio:
        return u"🎤 Audio"_s;
    case MessageType::File:
        return u"📎 "_s
            + (message.fileName && !message.fileName->isEmpty() ? *message.fileName : u"File"_s);
    // The types shown by their content are listed in place of a default, so a compiler can warn
    // when a new type is not handled.
    case MessageType::Text:
    case MessageType::System:
        break;
    }
    return message.content;
}

void MessageNotificationBanner::showMessage(const IncomingMessage &incoming)
{
    // An equal message ends here, which spares rebuilding the avatar and setting the same text
    // again.
    if (incoming == _incoming)
        return;
    _incoming = incoming;
    placeAvatar(_avatarHolder, incoming);
    // The callbacks are not passed again: one that captured the first message still holds that
    // one, while incoming() gives the message now shown.
    setContent(incoming.senderName, messagePreview(incoming.message), QColor());
}
