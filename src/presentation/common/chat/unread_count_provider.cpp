#include "presentation/common/chat/unread_count_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

QCoro::Task<qint64> fetchUnreadChatCount(state::Ref &ref)
{
    ref.reads({ backendresource::conversations });
    if (!ref.watch(signedInUserIdProvider))
        co_return 0;
    const auto dataSource = ref.watch(messageDataSourceProvider);
    co_return co_await dataSource->getUnreadCount();
}
