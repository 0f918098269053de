#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using backendtest::Reply;

namespace layoutbodiestest {

// A project's layout and its published 3D link take what the designer and the client send and
// refuse a member of another kind, out of its bounds or not theirs, naming it. Each case has a
// `{project}` of its own and the `{link}` path of its published scene.
class LayoutBodies : public backendtest::BodyTable<LayoutBodies> {
protected:
    QString value(const QString &word) override
    {
        if (word == u"project")
            return made("/projects", R"({"title":"Oak"})");
        if (word != u"link")
            return BodyTable::value(word);
        const Reply published = backend->json("POST", filled(u"/projects/{project}/layout/share"_s),
            Json { { "scene", { { "v", 1 } } }, { "expires_in_days", 30 } }, firstCaller());
        EXPECT_EQ(published.status, 200) << published.bytes.toStdString();
        const QString url
            = QString::fromStdString(published.data()["share"].value("url", std::string()));
        return url.mid(url.indexOf(u"/share/layout/"_s));
    }
};

TEST_P(LayoutBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

INSTANTIATE_TEST_SUITE_P(Layout, LayoutBodies,
    testing::Values(
        BodyCase { "KitchenOfOneWallSaved", "PUT", "/projects/{project}/layout",
            R"({"version":0,"walls":[{"id":"w1","length_in":120}],"placements":[{"id":"b0",)"
            R"("wall_id":"w1","catalog_item_id":"1","kind":"base","x_in":0,"bottom_in":0,)"
            R"("width_in":24,"height_in":34.5}],"line_id":"22","door_color_hex":"#112233",)"
            R"("notes":[{"id":"n1","placement_id":"b0","text":"Scribe 1/8 to the wall"}]})",
            nullptr },
        BodyCase { "KitchenWallsAsText", "PUT", "/projects/{project}/layout",
            R"({"version":0,"walls":"not a list","placements":[]})", "walls" },
        BodyCase { "KitchenVersionAsText", "PUT", "/projects/{project}/layout",
            R"({"version":"1","walls":[],"placements":[]})", "version" },
        BodyCase { "KitchenNoteOfAnotherKind", "PUT", "/projects/{project}/layout",
            R"({"version":0,"walls":[],"placements":[],"notes":[5]})", "notes.0" },
        BodyCase { "KitchenCopiedFromNoProject", "POST", "/projects/{project}/layout/copy",
            R"({"from_project_id":"abc"})", "from_project_id" },
        BodyCase { "ScenePublishedForAMonth", "POST", "/projects/{project}/layout/share",
            R"({"scene":{"v":1,"unit":"in","walls":[]},"expires_in_days":30})", nullptr },
        BodyCase { "SceneAsText", "POST", "/projects/{project}/layout/share", R"({"scene":"x"})",
            "scene" },
        BodyCase { "LinkOfNegativeDays", "POST", "/projects/{project}/layout/share",
            R"({"scene":{"v":1},"expires_in_days":-1})", "expires_in_days" },
        BodyCase { "LinkSentByFax", "POST", "/projects/{project}/layout/share/send",
            R"({"channel":"fax","url":"x"})", "channel" },
        BodyCase { "ClientApproved", "POST", "{link}/response",
            R"({"response":"approved","name":"Ann Lee","note":"Wider island"})", nullptr },
        BodyCase { "ClientAnswersMaybe", "POST", "{link}/response",
            R"({"response":"maybe","name":"Ann"})", "response" },
        BodyCase { "ClientNamedByANumber", "POST", "{link}/response",
            R"({"response":"approved","name":5})", "name" }),
    backendtest::bodyCaseName);

class LayoutAnswers : public LayoutBodies { };

// A name at the length the answer takes is kept whole: cutting its bytes at that length split
// its letters, and stored a name that was no longer text.
TEST_F(LayoutAnswers, KeepANameOfAccentedLettersWhole)
{
    std::string name;
    for (int i = 0; i < 200; ++i)
        name += "ã";
    const Reply answered = backend->json("POST", filled(u"{link}/response"_s),
        Json { { "response", "changes" }, { "name", name } }, {});
    ASSERT_EQ(answered.status, 200) << answered.bytes.toStdString();
    const Json share = backend->get(filled(u"/projects/{project}/layout/share"_s), firstCaller())
                           .data()["share"];
    EXPECT_EQ(share["client_name"], name);
}

} // namespace layoutbodiestest
