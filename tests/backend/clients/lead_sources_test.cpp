/*
 * Tests lead sources from both ends: the app's `LeadSourceDataSource` creates and changes a
 * source, while plain form posts without a session go to the address the source was given. What
 * came of them is read back through the data source or the backend's own routes. The `LeadSource`
 * returned by the create must be kept, since a later list leaves the address empty. `awaitTask`
 * finishes each data source call before the next step, so a post meets the source as the last
 * write left it.
 */
#include "live_client.h"

#include "core/errors/app_exception.h"
#include "data/datasources/clients/lead_source_datasource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace leadsourcestest {

class LeadSourcesLive : public backendtest::LiveClientTest {
protected:
    // A submission to the source's address, sent as a web form would: no session.
    backendtest::Reply submit(const QString &endpointUrl, const Json &fields)
    {
        // The address is absolute while the backend helper takes a path, so the base URL is cut
        // off by its length. Nothing here checks the prefix; the address has to start with
        // `baseUrl()`, as the first test expects.
        const QString path = endpointUrl.mid(backend.baseUrl().size());
        return backend.json("POST", path, fields);
    }

    QString newStage(const char *name, const char *slug)
    {
        const Json stage = backend
                               .json("POST", u"/kanban-stages"_s,
                                   Json { { "name", name }, { "slug", slug } }, ownerToken)
                               .data();
        return QString::fromStdString(stage["id"].get<std::string>());
    }

    // The projects of the stage, by title.
    QStringList titlesIn(const QString &stageId)
    {
        QStringList titles;
        const Json list = backend.get(u"/projects?per_page=100"_s, ownerToken).data();
        for (const Json &project : list) {
            // A project without a stage yields null, which equals no string, so it is passed over.
            // The titles keep the order of the list, and one page of 100 projects is read.
            if (project.value("kanban_stage_id", Json()) == stageId.toStdString())
                titles.append(QString::fromStdString(project.value("title", std::string())));
        }
        return titles;
    }
};

TEST_F(LeadSourcesLive, AFormPostedToTheAddressBecomesALeadInTheSourcesColumn)
{
    LeadSourceDataSource sources(apiClient());
    const QString measured = newStage("Measured", "measured");
    const LeadSource created = awaitTask(sources.createSource(u"Landing page"_s, measured));
    EXPECT_TRUE(created.endpointUrl.startsWith(backend.baseUrl() + u"/lead-sources/hook/"_s));
    EXPECT_EQ(created.kanbanStageId, measured);

    // No field map is set: `full_name` is enough to title the lead, and `zip`, which the source
    // was told nothing about, does not stop it.
    const auto reply = submit(created.endpointUrl,
        Json { { "full_name", "Ana Souza" }, { "email", "ana@home.test" }, { "zip", "30110" } });
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(titlesIn(measured), QStringList { u"Ana Souza"_s });

    const LeadSourceSample sample = awaitTask(sources.getSample(created.id));
    ASSERT_EQ(sample.fields.size(), 3);
    // `zip` is last both in the order written and in the alphabet, so its place does not depend on
    // how the JSON object orders its keys.
    EXPECT_EQ(sample.fields[2], std::pair(u"zip"_s, u"30110"_s));
    EXPECT_TRUE(sample.mappableFields.contains(u"name"_s));
    const LeadSource counted = awaitTask(sources.getSources()).constFirst();
    EXPECT_EQ(counted.receivedCount, 1);
    EXPECT_EQ(counted.leadsCount, 1);
}

// A card typed into the shop's web form is refused with the submission and kept nowhere: no
// lead, no sample of what came.
TEST_F(LeadSourcesLive, ASubmissionHoldingACardIsRefusedAndKeptNowhere)
{
    LeadSourceDataSource sources(apiClient());
    const QString measured = newStage("Measured", "measured");
    const LeadSource created = awaitTask(sources.createSource(u"Landing page"_s, measured));
    // The number is sent twice, spaced inside free text and bare in its own field. The test shows
    // that the post as a whole is refused, not which of the two causes it.
    const auto reply = submit(created.endpointUrl,
        Json { { "full_name", "Ana Souza" }, { "message", "Charge 4111 1111 1111 1111, cvc 737" },
            { "card_number", "4111111111111111" } });
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    EXPECT_TRUE(titlesIn(measured).isEmpty());
    // The refused post is not even counted as received.
    EXPECT_EQ(awaitTask(sources.getSources()).constFirst().receivedCount, 0);
}

// The address is given by the write that made it; a list or a change answers none of it.
TEST_F(LeadSourcesLive, OnlyTheCreateAndTheNewAddressAnswerIt)
{
    LeadSourceDataSource sources(apiClient());
    const LeadSource created = awaitTask(sources.createSource(u"Landing page"_s, std::nullopt));
    // The last part of the path is what must not leak, and searching the raw bytes finds it under
    // whatever key it might appear. It must not be empty, because an empty string is contained in
    // every reply.
    const QByteArray token = created.endpointUrl.section(u'/', -1).toUtf8();
    ASSERT_FALSE(token.isEmpty());
    const backendtest::Reply list = backend.get(u"/lead-sources"_s, ownerToken);
    const backendtest::Reply changed = backend.json(
        "PUT", u"/lead-sources/"_s + created.id, Json { { "name", "Landing" } }, ownerToken);
    for (const backendtest::Reply &reply : { list, changed }) {
        EXPECT_EQ(reply.status, 200);
        EXPECT_FALSE(reply.bytes.contains(token));
    }
    EXPECT_TRUE(list.data()[0]["endpoint_url"].is_null());
    EXPECT_TRUE(changed.data()["endpoint_url"].is_null());
    EXPECT_TRUE(awaitTask(sources.getSources()).constFirst().endpointUrl.isEmpty());
    // The address from the create still works after the rename: a change neither shows it nor
    // replaces it.
    EXPECT_EQ(submit(created.endpointUrl, Json { { "name", "Ana" } }).status, 201);
}

TEST_F(LeadSourcesLive, TheMapNamesTheFormFieldThatFillsALeadField)
{
    LeadSourceDataSource sources(apiClient());
    const QString stage = newStage("Inbox", "inbox");
    const LeadSource created = awaitTask(sources.createSource(u"Kitchen form"_s, stage));
    // The pair reads lead field first, form field second: the lead's `name` is taken from the
    // form's `cliente`.
    awaitTask(sources.updateSource(created.id,
        LeadSourceUpdate {
            .fieldMap = QList<std::pair<QString, QString>> { { u"name"_s, u"cliente"_s } } }));
    // Sends a plain `name` as well, so the test fails if the map is ignored or merely used when
    // `name` is missing.
    submit(created.endpointUrl, Json { { "name", "Not this" }, { "cliente", "Rui Pires" } });
    EXPECT_EQ(titlesIn(stage), QStringList { u"Rui Pires"_s });
}

TEST_F(LeadSourcesLive, ANewAddressEndsTheOldOneAndASwitchedOffSourceRefuses)
{
    LeadSourceDataSource sources(apiClient());
    const LeadSource created = awaitTask(sources.createSource(u"Ads"_s, std::nullopt));
    EXPECT_EQ(created.kanbanStageId, std::nullopt);
    const LeadSource renewed = awaitTask(sources.regenerateToken(created.id));
    EXPECT_NE(renewed.endpointUrl, created.endpointUrl);
    // The old address is unknown from here on (404). A source switched off still knows its address
    // but refuses the post (403), and a deleted one is back to 404.
    EXPECT_EQ(submit(created.endpointUrl, Json { { "name", "Old" } }).status, 404);
    EXPECT_EQ(submit(renewed.endpointUrl, Json { { "name", "New" } }).status, 201);

    awaitTask(sources.updateSource(renewed.id, LeadSourceUpdate { .isActive = false }));
    EXPECT_EQ(submit(renewed.endpointUrl, Json { { "name", "Off" } }).status, 403);
    // Of the three posts so far, to the old address, to the new one and to the source switched
    // off, just the accepted one is counted.
    EXPECT_EQ(awaitTask(sources.getSources()).constFirst().receivedCount, 1);

    awaitTask(sources.deleteSource(renewed.id));
    EXPECT_TRUE(awaitTask(sources.getSources()).isEmpty());
    EXPECT_EQ(submit(renewed.endpointUrl, Json { { "name", "Gone" } }).status, 404);
}

TEST_F(LeadSourcesLive, AColumnOfNoStageAndANameMissingAreRefused)
{
    LeadSourceDataSource sources(apiClient());
    EXPECT_THROW(awaitTask(sources.createSource(u""_s, std::nullopt)), AppException);
    // The id is well formed but belongs to no stage, so the create is refused instead of making a
    // source without a column.
    EXPECT_THROW(awaitTask(sources.createSource(u"Form"_s, u"99999"_s)), AppException);
    const LeadSource created = awaitTask(sources.createSource(u"Form"_s, std::nullopt));
    // The source never had a stage, so this also shows that clearing an empty one is accepted.
    const LeadSource cleared
        = awaitTask(sources.updateSource(created.id, LeadSourceUpdate { .clearStage = true }));
    EXPECT_EQ(cleared.kanbanStageId, std::nullopt);
    // Nothing was submitted yet: the sample is then empty, not an error.
    EXPECT_TRUE(awaitTask(sources.getSample(created.id)).isEmpty());
}

} // namespace leadsourcestest
