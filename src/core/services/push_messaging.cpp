/*
 * Gives a desktop a push-messaging source that throws when called, not when obtained.
 */
#include "core/services/push_messaging.h"

#include "plugins/plugin.h"

PushMessagingSource desktopPushMessaging()
{
    return []() -> std::shared_ptr<PushMessagingClient> {
        throw plugins::Unavailable("no push-messaging client on this desktop");
    };
}
