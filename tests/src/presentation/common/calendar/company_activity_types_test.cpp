#include "presentation/common/calendar/company_activity_types_provider.h"

#include "core/providers/dio_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include "../../../core/network/network_fixture.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace companyactivitytypestest {

inline const auto typesUserProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(QStringLiteral("u1")); },
    state::Lifetime::KeepAlive);

Json typeJson(const char *key, int sortOrder, bool active = true)
{
    return { { "id", key }, { "key", key }, { "name", key }, { "sort_order", sortOrder },
        { "is_active", active } };
}

QStringList keysOf(const QList<CompanyActivityType> &types)
{
    QStringList keys;
    for (const CompanyActivityType &type : types)
        keys.append(type.key);
    return keys;
}

// The company's own activity types of a signed-in user against a scripted backend.
class CompanyActivityTypes : public nettest::SharedClientTest {
protected:
    CompanyActivityTypes()
    {
        container.overrideWithValue(dioProvider, client);
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &ref) { return ref.watch(typesUserProvider); });
    }

    void answer(ScriptedReply reply)
    {
        server.script("GET", u"/api/v1/company-activity-types"_s, std::move(reply));
    }

    template <typename Provider>
    state::AsyncValue<QList<CompanyActivityType>> settled(const Provider &provider)
    {
        EXPECT_TRUE(testsupport::waitUntil([&] { return !container.read(provider).isLoading(); }));
        return container.read(provider);
    }
};

TEST_F(CompanyActivityTypes, ComeInTheirSortOrderAndTheActiveOnesApart)
{
    answer(ScriptedReply::json(200,
        { { "data",
            { typeJson("tile", 3), typeJson("survey", 1, false), typeJson("paint", 2),
                typeJson("trim", 2) } } }));
    const state::Subscription watching
        = container.listen(activeCompanyActivityTypesProvider, [](const auto &, const auto &) {});

    EXPECT_EQ(keysOf(settled(activeCompanyActivityTypesProvider).valueOr({})),
        (QStringList { u"paint"_s, u"trim"_s, u"tile"_s }));
    EXPECT_EQ(keysOf(settled(companyActivityTypesProvider).valueOr({})),
        (QStringList { u"survey"_s, u"paint"_s, u"trim"_s, u"tile"_s }));
}

TEST_F(CompanyActivityTypes, AWriteToThemFetchesThemAgain)
{
    answer(ScriptedReply::json(200, { { "data", { typeJson("tile", 1) } } }));
    const state::Subscription watching
        = container.listen(companyActivityTypesProvider, [](const auto &, const auto &) {});
    EXPECT_EQ(settled(companyActivityTypesProvider).valueOr({}).size(), 1);

    answer(ScriptedReply::json(200, { { "data", { typeJson("tile", 1), typeJson("paint", 2) } } }));
    server.script("POST", u"/api/v1/company-activity-types"_s,
        ScriptedReply::json(201, { { "data", typeJson("paint", 2) } }));
    http::RequestOptions write;
    write.method = "POST";
    write.path = u"/company-activity-types"_s;
    ASSERT_EQ(send(write), 201);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return container.read(companyActivityTypesProvider).valueOr({}).size() == 2; }));
}

TEST_F(CompanyActivityTypes, AFailedFetchIsAnErrorAndSignedOutAsksNothing)
{
    answer(ScriptedReply::json(500, { { "message", "down" } }));
    const state::Subscription watching
        = container.listen(activeCompanyActivityTypesProvider, [](const auto &, const auto &) {});
    EXPECT_TRUE(settled(activeCompanyActivityTypesProvider).hasError());

    container.set(typesUserProvider, std::optional<QString>());
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const auto types = container.read(activeCompanyActivityTypesProvider);
        return types.hasValue() && types.valueOr({}).isEmpty();
    }));
    EXPECT_EQ(server.requests().size(), 1);
}

} // namespace companyactivitytypestest
