#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace recordsearchtest {

// A shop's clients, one of them of another company, searched through the lists' `search` and
// the global search: the index of the records' texts must find what the comparison of every
// text always found, no more and no less.
class RecordSearch : public testing::Test {
protected:
    // ClientSearch is a suite of its own, so this runs once for it and once for RecordSearch, and
    // each starts its own process.
    static void SetUpTestSuite()
    {
        shop = new BackendProcess();
        ann = shop->ownerWithCompany(u"ann@example.com"_s, u"Marcenaria Oak"_s);
        const QString rival = shop->ownerWithCompany(u"rui@example.com"_s, u"Rival"_s);
        const Json clients = Json::array({
            { { "name", "Ana Silva" }, { "email", "ana@marcenaria.example" },
                { "phone", "+55 11 98765-4321" }, { "city", "São Paulo" } },
            { { "name", "Bruno Silva" }, { "city", "Campinas" } },
            { { "name", "Zoë Núñez" }, { "email", "zoe@cocinas.example" } },
            { { "name", "Jo \"Big\" Lucas" }, { "notes", "Bancada 50% quartzo" } },
            { { "name", "Luísa Gomes" }, { "phone", "(11) 3333-2222" } },
        });
        for (const Json &client : clients)
            shop->json("POST", u"/clients"_s, client, ann);
        // A third Silva, in another company: a search that crossed companies would return "Rui
        // Silva" in the "Silva" cases and count 3 in the global search.
        shop->json("POST", u"/clients"_s, Json { { "name", "Rui Silva" } }, rival);
        // Zo%C3%AB is "Zoë" in UTF-8, which one client holds, so the first record is hers. Her id
        // ties the project to her name.
        const Json zoe = shop->get(u"/clients?search=Zo%C3%AB"_s, ann).data()[0];
        shop->json("POST", u"/projects"_s,
            Json { { "title", "Cozinha planejada" }, { "client_id", zoe["id"] } }, ann);
    }
    static void TearDownTestSuite() { delete shop; }

    static std::vector<std::string> namesFound(const QString &path, const char *key = "name")
    {
        const Reply reply = shop->get(path, ann);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        std::vector<std::string> names;
        for (const Json &record : reply.data())
            names.push_back(record.value(key, std::string()));
        // The sort is by bytes, so the expected lists have to be written in that order too.
        std::sort(names.begin(), names.end());
        return names;
    }

    static inline BackendProcess *shop = nullptr;
    static inline QString ann;
};

struct SearchCase {
    const char *name;
    const char *search; // as typed, before it is put into the address
    std::vector<std::string> found;
};

class ClientSearch : public RecordSearch, public testing::WithParamInterface<SearchCase> { };

TEST_P(ClientSearch, FindsWhatEveryTextHolds)
{
    const SearchCase &c = GetParam();
    // Encoding keeps the typed text whole: "50%" travels as "50%25". A page of 50 is larger than
    // the client list, so paging hides no match.
    const QString query = QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(c.search)));
    EXPECT_EQ(namesFound(u"/clients?per_page=50&search="_s + query), c.found);
}

// The \x1f escape ends at the S because S is no hexadecimal digit. No client's field holds that
// character, so the case finds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ClientSearch,
    testing::Values(SearchCase { "Name", "Silva", { "Ana Silva", "Bruno Silva" } },
        SearchCase { "OtherCase", "sILVA", { "Ana Silva", "Bruno Silva" } },
        SearchCase { "Accented", "são", { "Ana Silva" } },
        SearchCase { "AccentsStillCount", "Sao", {} },
        SearchCase { "InsideAWord", "úñe", { "Zoë Núñez" } },
        SearchCase {
            "TwoLettersAreComparedWithoutTheIndex", "Lu", { "Jo \"Big\" Lucas", "Luísa Gomes" } },
        SearchCase { "AQuoteIsText", "\"Big\"", { "Jo \"Big\" Lucas" } },
        SearchCase { "APercentIsText", "50%", { "Jo \"Big\" Lucas" } },
        SearchCase { "APartOfAnEmail", "@marcenaria", { "Ana Silva" } },
        SearchCase { "APartOfAPhone", "765-43", { "Ana Silva" } },
        SearchCase { "AcrossTwoFields", "Silva\x1fSão", {} },
        SearchCase { "Nothing", "Carvalho", {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RecordSearch, FollowsEveryChangeOfAClient)
{
    const QString id = QString::fromStdString(
        shop->json("POST", u"/clients"_s, Json { { "name", "Carla Ribeiro" } }, ann)
            .data()["id"]
            .get<std::string>());
    // Three letters or more are found through the index, two by comparing every client's texts.
    EXPECT_EQ(
        namesFound(u"/clients?search=Ribeiro"_s), std::vector<std::string> { "Carla Ribeiro" });
    EXPECT_EQ(namesFound(u"/clients?search=iB"_s), std::vector<std::string> { "Carla Ribeiro" });
    // The old name must stop matching as well as the new one start, so both are searched, each
    // with a long and a two-letter text.
    shop->json("PUT", u"/clients/"_s + id, Json { { "name", "Carla Almeida" } }, ann);
    EXPECT_TRUE(namesFound(u"/clients?search=Ribeiro"_s).empty());
    EXPECT_TRUE(namesFound(u"/clients?search=iB"_s).empty());
    EXPECT_EQ(
        namesFound(u"/clients?search=Almeida"_s), std::vector<std::string> { "Carla Almeida" });
    EXPECT_EQ(namesFound(u"/clients?search=aL"_s), std::vector<std::string> { "Carla Almeida" });
    EXPECT_EQ(shop->send("DELETE", u"/clients/"_s + id, {}, ann).status, 200);
    EXPECT_TRUE(namesFound(u"/clients?search=Almeida"_s).empty());
    EXPECT_TRUE(namesFound(u"/clients?search=aL"_s).empty());
}

// The project's title does not hold "Núñez"; the match can come only through its client_id.
TEST_F(RecordSearch, FindsAProjectByItsClientsName)
{
    EXPECT_EQ(namesFound(u"/projects?search=N%C3%BA%C3%B1ez"_s, "title"),
        std::vector<std::string> { "Cozinha planejada" });
}

// The global search compares letters in any case, accented ones too; the index must not lose
// what that comparison finds.
TEST_F(RecordSearch, TheGlobalSearchFindsAnyCaseOfAnyLetter)
{
    // The queries are already percent-encoded, hence plain ASCII: the first is "NÚÑEZ". "Si" finds
    // the two Silvas.
    const std::vector<std::pair<const char *, int>> cases { { "N%C3%9A%C3%91EZ", 1 },
        { "zo%C3%AB", 1 }, { "SILVA", 2 }, { "Si", 2 } };
    for (const auto &[query, clients] : cases) {
        const Reply reply = shop->get(u"/global-search?q="_s + QString::fromLatin1(query), ann);
        ASSERT_EQ(reply.status, 200);
        EXPECT_EQ(reply.data()["meta"]["counts"]["clients"], clients) << query;
    }
}

} // namespace recordsearchtest
