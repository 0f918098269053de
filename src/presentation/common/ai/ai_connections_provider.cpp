#include "presentation/common/ai/ai_connections_provider.h"

#include "core/network/api_client.h"
#include "core/network/api_constants.h"
#include "core/providers/dio_provider.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

QCoro::Task<QSet<QString>> loadAiConnections(state::Ref &ref)
{
    const auto client = ref.watch(apiClientProvider);
    const http::Response response = co_await client->get(ApiConstants::aiConnections());
    const replyshape::Json *assistants
        = jsonio::find(replyshape::requiredDataObject(response.data), "assistants");
    if (!assistants || !assistants->is_array())
        replyshape::fail(replyshape::Fault::WrongKind, "assistants", "a list");
    QSet<QString> names;
    for (const replyshape::Json &name : *assistants) {
        if (!name.is_string())
            replyshape::fail(replyshape::Fault::WrongKind, "assistants", "a list of texts");
        names.insert(QString::fromStdString(name.get<std::string>()));
    }
    co_return names;
}
