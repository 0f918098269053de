#include "presentation/common/company/company_form_documents_provider.h"

#include "core/network/api_client.h"
#include "core/network/api_constants.h"
#include "core/network/backend_resources.h"
#include "core/providers/dio_provider.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace { } // namespace

QCoro::Task<QList<CompanyFormDocument>> loadCompanyFormDocuments(state::Ref &ref)
{
    ref.reads({ backendresource::companyForms });
    const auto client = ref.watch(apiClientProvider);
    const http::Response response = co_await client->get(ApiConstants::companyFormDocuments());
    co_return replyshape::readEach<CompanyFormDocument>(replyshape::dataListOrEmpty(response.data));
}

CompanyFormDocumentsActions::CompanyFormDocumentsActions(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<> CompanyFormDocumentsActions::upload(QByteArray bytes, QString fileName)
{
    http::FormData form;
    form.addFile(u"file"_s,
        http::FormFile::fromBytes(std::move(bytes), fileName, QByteArray("application/pdf")));
    co_await _client->postFormData(ApiConstants::companyFormDocuments(), std::move(form));
}

QCoro::Task<> CompanyFormDocumentsActions::remove(QString id)
{
    co_await _client->deleteRequest(ApiConstants::companyFormDocument(id));
}

std::shared_ptr<CompanyFormDocumentsActions> buildCompanyFormDocumentsActions(state::Ref &ref)
{
    return std::make_shared<CompanyFormDocumentsActions>(ref.watch(apiClientProvider));
}
