#pragma once

#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "support/case_call.h"

#include "../../core/network/network_fixture.h"
#include "../datasources/datasource_probe.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace apiclientrepositorytest {

using Json = nlohmann::ordered_json;

/// One request as a repository sends it over the shared client.
template <typename Repository> struct RequestCase {
    const char *name;
    QByteArray method;
    // Below the base path.
    QString path;
    Json reply;
    testsupport::CaseCall<void(Repository &)> call;
    // The JSON body as it must be written, keys in order; empty: no body at all.
    std::string body;
};

/// A reply the operation cannot read, and the kind of the failure; or, with `failureKind`
/// absent, a reply that reads as an empty list.
template <typename Repository> struct ReplyCase {
    const char *name;
    QByteArray method;
    QString path;
    Json reply;
    testsupport::CaseCall<qsizetype(Repository &)> call;
    std::optional<JsonFailureKind> failureKind;
};

template <typename Repository> void PrintTo(const RequestCase<Repository> &c, std::ostream *out)
{
    *out << c.name;
}

template <typename Repository> void PrintTo(const ReplyCase<Repository> &c, std::ostream *out)
{
    *out << c.name;
}

/// A repository over its data source on the shared client and a scripted server.
template <typename Repository, typename Datasource>
class ApiClientRepositoryTest : public nettest::SharedClientTest {
protected:
    ApiClientRepositoryTest() { client->addInterceptor(sent); }

    void expectRequest(const RequestCase<Repository> &c)
    {
        server.script(c.method, QStringLiteral("/api/v1") + c.path,
            testsupport::ScriptedReply::json(200, c.reply));
        c.call(repository);

        ASSERT_EQ(server.requests().size(), 1);
        const auto &request = server.requests().last();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, QStringLiteral("/api/v1") + c.path);
        EXPECT_TRUE(request.query.isEmpty());
        if (c.body.empty())
            EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
        else
            EXPECT_EQ(request.json().dump(), c.body);
    }

    void expectReply(const ReplyCase<Repository> &c)
    {
        server.script(c.method, QStringLiteral("/api/v1") + c.path,
            testsupport::ScriptedReply::json(200, c.reply));
        if (!c.failureKind) {
            EXPECT_EQ(c.call(repository), 0);
            return;
        }
        try {
            c.call(repository);
            ADD_FAILURE() << "the reply was read";
        } catch (const JsonReadError &failure) {
            EXPECT_EQ(failure.kind(), *c.failureKind) << failure.what();
        }
    }

    /// Every hostile path value through every probe: one encoded segment, or refused unsent.
    void expectPathsGuarded(const std::vector<dstest::PathProbe<Repository>> &probes)
    {
        dstest::expectHostileValuesStayInTheirSegment(repository, *sent, probes);
    }

    std::shared_ptr<dstest::SentUriRecorder> sent = std::make_shared<dstest::SentUriRecorder>();
    Repository repository { std::make_shared<Datasource>(
        std::make_shared<ApiClient>(client, context)) };
};

template <typename Repository, typename Datasource, typename Case>
class RepositoryCaseTest : public ApiClientRepositoryTest<Repository, Datasource>,
                           public testing::WithParamInterface<Case> { };

inline const auto kCaseName = [](const auto &info) { return std::string(info.param.name); };

} // namespace apiclientrepositorytest
