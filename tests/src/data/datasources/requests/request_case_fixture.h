#pragma once

#include "data_sources_under_test.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "data/models/clients/account_grouping.h"
#include "data/models/clients/account_type_item.h"
#include "data/models/files/client_files.h"
#include "data/models/files/client_storage.h"
#include "data/models/projects/deadline_reminder.h"
#include "data/models/projects/project_activity.h"
#include "data/models/projects/project_details_bundle.h"
#include "data/models/projects/project_estimate.h"
#include "data/models/projects/project_pending_warning.h"
#include "data/models/projects/project_summary.h"
#include "data/models/projects/project_type.h"
#include "data/models/projects/stage_update_result.h"
#include "data/models/projects/visualizer_photo_session.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include "http/interceptor.h"

#include <QUrl>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace crmtest {

using Json = nlohmann::ordered_json;

inline const Json kClient = Json::parse(R"({"id":"c1","company_id":"co1","name":"Ann"})");
inline const Json kAccount = Json::parse(R"({"id":"a1","name":"Oak Builders"})");
inline const Json kContact = Json::parse(R"({"id":"k1","company_id":"co1","first_name":"Bo"})");
inline const Json kProject = Json::parse(R"({"id":"p1","company_id":"co1","title":"Kitchen"})");

using Call = testsupport::CaseCall<void(CrmTestSources &)>;

/// One request as the data source sends it: what the test scripts and what it expects to see.
struct RequestCase {
    const char *name;
    QByteArray method;
    QString path;
    Json reply;
    Call call;
    QStringList query;
    // The JSON body as it must be written, keys in order; empty: no body at all.
    std::string body;
};

/// A reply of a shape the operation does not read, and the failure's kind.
struct ShapeCase {
    const char *name;
    QByteArray method;
    QString path;
    const char *reply;
    Call call;
    JsonFailureKind kind = JsonFailureKind::Type;
};

/// An operation with a value of the caller's in its path.
struct PathCase {
    const char *name;
    // The call with the hostile value in place of one id.
    testsupport::CaseCall<void(CrmTestSources &, const QString &)> call;
    // The encoded path below the base, with %1 for the value's segment.
    QString path;
};

inline void PrintTo(const RequestCase &c, std::ostream *os)
{
    *os << c.name;
}

inline void PrintTo(const ShapeCase &c, std::ostream *os)
{
    *os << c.name;
}

inline void PrintTo(const PathCase &c, std::ostream *os)
{
    *os << c.name;
}

/// A local date-time, as a form holds it.
inline DateTime localMoment(const char *text)
{
    return *DateTime::parse(QString::fromLatin1(text));
}

/// The CRM data source over the shared client and a scripted server.
class CrmScriptedTest : public nettest::SharedClientTest {
protected:
    CrmScriptedTest() { client->addInterceptor(sent); }

    static std::vector<std::string> bodyKeys(const testsupport::RecordedRequest &request)
    {
        return dstest::bodyKeys(request);
    }
    static QStringList partNames(const testsupport::RecordedRequest &request)
    {
        return dstest::partNames(request);
    }

    /// The query of a recorded request as name=value pairs, in the order they were sent.
    static QStringList queryPairs(const testsupport::RecordedRequest &request)
    {
        QStringList pairs;
        for (const auto &[name, value] : request.query.queryItems(QUrl::FullyDecoded))
            pairs.append(name + u'=' + value);
        return pairs;
    }

    const testsupport::RecordedRequest &lastRequest() const { return server.requests().last(); }

    void expectRequest(const RequestCase &c)
    {
        server.script(c.method, QStringLiteral("/api/v1") + c.path,
            testsupport::ScriptedReply::json(200, c.reply));
        c.call(crm);

        ASSERT_EQ(server.requests().size(), 1);
        const auto &request = lastRequest();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, QStringLiteral("/api/v1") + c.path);
        EXPECT_EQ(queryPairs(request), c.query);
        if (c.body.empty())
            EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
        else
            EXPECT_EQ(request.json().dump(), c.body);
    }

    void expectShapeFailure(const ShapeCase &c)
    {
        server.script(c.method, QStringLiteral("/api/v1") + c.path,
            testsupport::ScriptedReply::bytes(200, c.reply, "application/json"));
        try {
            c.call(crm);
            ADD_FAILURE() << "the reply was read";
        } catch (const JsonReadError &failure) {
            EXPECT_EQ(failure.kind(), c.kind) << failure.what();
        }
    }

    void expectPathsGuarded(const PathCase &c)
    {
        for (const dstest::HostileValue &hostile : dstest::kHostileSegments) {
            SCOPED_TRACE(hostile.value.toStdString());
            sent->uris.clear();
            try {
                c.call(crm, hostile.value);
            } catch (const std::exception &) {
                // Nothing is scripted here, so every request fails; only its path counts.
            }
            QStringList paths;
            for (const QUrl &uri : std::as_const(sent->uris))
                paths.append(uri.path(QUrl::FullyEncoded));
            if (hostile.refused())
                EXPECT_TRUE(paths.isEmpty());
            else
                EXPECT_EQ(
                    paths, QStringList { QStringLiteral("/api/v1") + c.path.arg(hostile.segment) });
        }
    }

    std::shared_ptr<dstest::SentUriRecorder> sent = std::make_shared<dstest::SentUriRecorder>();
    CrmTestSources crm { std::make_shared<ApiClient>(client, context) };
};

/// The scripted CRM data source with one case of a table.
template <typename Case>
class CrmCaseTest : public CrmScriptedTest, public testing::WithParamInterface<Case> { };

/// The case's name as the test's name.
inline const auto kCaseName = [](const auto &info) { return std::string(info.param.name); };

} // namespace crmtest
