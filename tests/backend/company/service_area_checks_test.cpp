/*
 * Checks who may read and change a facility's service areas through the backend's HTTP replies.
 * SetUp creates two companies and stores one circle in the first, keeping the list path and the
 * circle's own path for the test. The test then sends refused requests from a colleague and from
 * an outsider, and afterwards reads the list as the owner to see that nothing moved.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace serviceareacheckstest {

// Ann owns "Oak" with its North shop and one circle around it, where Sam sells without the
// right to manage facilities; Cat owns "Elm".
class ServiceAreaChecks : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        const Reply facility = backend.json("POST", u"/facilities"_s,
            Json { { "name", "North shop" }, { "latitude", 41.15 }, { "longitude", -8.61 } }, ann);
        // A fatal failure here leaves SetUp and the test body is not run, so the paths below are
        // not used half-built.
        ASSERT_EQ(facility.status, 201) << facility.bytes.toStdString();
        areas = u"/facilities/"_s + idOf(facility) + u"/service-areas"_s;
        const Reply area = backend.json("POST", areas, circle, ann);
        ASSERT_EQ(area.status, 201) << area.bytes.toStdString();
        one = areas + u'/' + idOf(area);
    }

    // Accepts an id sent either as a JSON string or as an integer, and gives text that can go into
    // a path.
    static QString idOf(const Reply &reply)
    {
        const Json id = reply.data()["id"];
        return id.is_string() ? QString::fromStdString(id.get<std::string>())
                              : QString::number(id.get<std::int64_t>());
    }

    const Json circle { { "latitude", 41.15 }, { "longitude", -8.61 }, { "type", "circle" },
        { "radius_miles", 12.5 }, { "color", "#4285F4" } };
    BackendProcess backend;
    QString ann, sam, cat, areas, one;
};

TEST_F(ServiceAreaChecks, WritesNeedTheRightToManageFacilitiesAndStayInTheCompany)
{
    EXPECT_EQ(backend.get(areas, sam).status, 200);
    // Sam's GET is left out because his read is allowed, as checked above; Cat gets 404 even for
    // it.
    for (const auto &[method, path, body] :
        { std::tuple { "GET", areas, Json::object() }, std::tuple { "POST", areas, circle },
            std::tuple { "PUT", one, Json { { "radius_miles", 30 } } },
            std::tuple { "DELETE", one, Json::object() } }) {
        EXPECT_EQ(backend.json(method, path, body, cat).status, 404)
            << method << " " << path.toStdString();
        if (std::string_view(method) != "GET")
            EXPECT_EQ(backend.json(method, path, body, sam).status, 403)
                << method << " " << path.toStdString();
    }
    // Each refused write would show here if it had taken effect: the POST as a second area, the
    // PUT as radius 30, the DELETE as an empty list.
    const Json kept = backend.get(areas, ann).data();
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept[0]["radius_miles"], 12.5);
    // The same DELETE succeeds for Ann, so the earlier refusals came from the caller and not from
    // the path.
    EXPECT_EQ(backend.json("DELETE", one, Json::object(), ann).status, 200);
    EXPECT_EQ(backend.get(areas, ann).data().size(), 0U);
}

} // namespace serviceareacheckstest
