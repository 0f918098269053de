/*
 * Checks the lookup of Brazilian and United States postal codes, from choosing the service by the
 * number of digits to reading its answer into an address. A scripted server plays both services,
 * so the tests can see which path was asked and whether anything was asked at all. Failures of
 * different kinds, such as an error flag, a wrong type, broken JSON or a time-out, come out alike
 * as no address. The time-out runs on a manual clock.
 */
#include "core/services/cep_lookup_service.h"

#include "core/utils/time/app_clock.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace ceplookuptest {

using testsupport::ScriptedReply;

struct KindCase {
    const char *name;
    const char *code;
    bool allowUs;
    std::optional<PostalLookup> kind;
};

class PostalLookupKind : public testing::TestWithParam<KindCase> { };

TEST_P(PostalLookupKind, FollowsTheDigitCount)
{
    const KindCase &c = GetParam();
    EXPECT_EQ(CepLookupService::lookupKind(QString::fromUtf8(c.code), c.allowUs), c.kind);
}

// The hyphen is not counted: 01310-100 has eight digits and is a CEP whether or not US codes are
// allowed. Five digits are a ZIP when they are allowed and otherwise nothing.
INSTANTIATE_TEST_SUITE_P(Codes, PostalLookupKind,
    testing::Values(KindCase { "cepWithUsAllowed", "01310-100", true, PostalLookup::Cep },
        KindCase { "cepWithoutUs", "01310-100", false, PostalLookup::Cep },
        KindCase { "zipWithUsAllowed", "62701", true, PostalLookup::UsZip },
        KindCase { "zipWithoutUs", "62701", false, std::nullopt },
        KindCase { "tooShort", "1234", true, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CepText, FormatAndFullStreet)
{
    EXPECT_EQ(CepLookupService::formatCep(u"01310100"_s), u"01310-100"_s);
    // Seven digits are no full code, so the text comes back without a hyphen.
    EXPECT_EQ(CepLookupService::formatCep(u"0131010"_s), u"0131010"_s);
    EXPECT_EQ((CepAddress { .street = u"Rua A"_s, .district = u"Centro"_s }).fullStreet(),
        u"Rua A, Centro"_s);
    EXPECT_EQ((CepAddress { .street = u"Rua A"_s }).fullStreet(), u"Rua A"_s);
    // A district without a street gives an empty text, not the district alone.
    EXPECT_EQ((CepAddress { .district = u"Centro"_s }).fullStreet(), u""_s);
}

/// Both postal services on one scripted server; the time-out follows a clock the test moves.
class CepLookupServiceTest : public testing::Test {
protected:
    // Built first, because the client below takes its address from the server.
    testsupport::ScriptedServer server;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<http::Client> client
        = std::make_shared<http::Client>(http::BaseOptions { .baseUrl = server.url().toString() });
    // One client serves both lookups, so the requested path tells them apart: /ws/ for a CEP and
    // /us/ for a ZIP.
    CepLookupService service { client, client, clock };

    std::optional<CepAddress> lookup(const QString &code, bool allowUs = true)
    {
        return testsupport::awaitTask(service.lookup(code, allowUs));
    }
};

struct ReplyCase {
    const char *name;
    const char *code;
    QString path;
    ScriptedReply reply;
    std::optional<CepAddress> address;
};

class CepLookupReplies : public CepLookupServiceTest,
                         public testing::WithParamInterface<ReplyCase> { };

TEST_P(CepLookupReplies, ReadsTheServiceAnswer)
{
    const ReplyCase &c = GetParam();
    // Has to be in place before the lookup sends its request.
    server.script("GET", c.path, c.reply);
    EXPECT_EQ(lookup(QString::fromUtf8(c.code)), c.address);
    // Exactly one request means no retry and no second try at the other service. This is an ASSERT
    // because the next line reads the first entry, which must exist.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().front().path, c.path);
}

// Sends the body just as written, so it can also carry text that is not valid JSON.
ScriptedReply jsonReply(const char *body)
{
    return ScriptedReply::bytes(200, body, "application/json");
}

// The boolean erro gives no address, but the text "true" is not taken as that flag: the rest is
// read, so uf still gives RJ and the missing fields stay empty. A number where cep should be text
// discards the answer. Of several US places the first one counts, and an empty list gives nothing.
// The country is not in these answers and follows from the service asked.
INSTANTIATE_TEST_SUITE_P(Replies, CepLookupReplies,
    testing::Values(
        ReplyCase { "viaCep", "01310-100", u"/ws/01310100/json"_s,
            jsonReply(R"({"cep":"01310-100","logradouro":"Avenida Paulista","complemento":"",
                "bairro":"Bela Vista","localidade":"São Paulo","uf":"SP"})"),
            CepAddress { u"01310-100"_s, u"Avenida Paulista"_s, u"Bela Vista"_s, u"São Paulo"_s,
                u"SP"_s, u"Brazil"_s } },
        ReplyCase { "viaCepErrorFlag", "99999999", u"/ws/99999999/json"_s,
            jsonReply(R"({"erro":true})"), std::nullopt },
        ReplyCase { "viaCepErrorAsText", "99999998", u"/ws/99999998/json"_s,
            jsonReply(R"({"erro":"true","uf":"RJ"})"),
            CepAddress { .state = u"RJ"_s, .country = u"Brazil"_s } },
        ReplyCase { "viaCepWrongType", "99999997", u"/ws/99999997/json"_s,
            jsonReply(R"({"cep":5})"), std::nullopt },
        ReplyCase { "viaCepNotFound", "99999996", u"/ws/99999996/json"_s,
            ScriptedReply::json(400, { { "x", 1 } }), std::nullopt },
        ReplyCase { "zippopotam", "62701", u"/us/62701"_s,
            jsonReply(R"({"post code":"62701","places":[{"place name":"Springfield",
                "state abbreviation":"IL"},{"place name":"Other"}]})"),
            CepAddress { .postalCode = u"62701"_s,
                .city = u"Springfield"_s,
                .state = u"IL"_s,
                .country = u"United States"_s } },
        ReplyCase { "zippopotamWithoutPlaces", "62702", u"/us/62702"_s,
            jsonReply(R"({"post code":"62702","places":[]})"), std::nullopt },
        ReplyCase {
            "zippopotamBadJson", "62703", u"/us/62703"_s, jsonReply("{not json"), std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CepLookupServiceTest, CodesOfOtherLengthsAskNothing)
{
    EXPECT_EQ(lookup(u"1234"_s), std::nullopt);
    EXPECT_EQ(testsupport::awaitTask(service.lookupCep(u"0131010"_s)), std::nullopt);
    EXPECT_EQ(testsupport::awaitTask(service.lookupUsZip(u"627011"_s)), std::nullopt);
    // Shows that the codes were turned down before any request, and not because an answer failed
    // to arrive.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CepLookupServiceTest, ASilentServiceGivesNothingAfterTenSeconds)
{
    // The reply is held back for 60 seconds, far longer than the test runs, so the time-out has to
    // end the lookup.
    server.script("GET", u"/ws/01310100/json"_s, jsonReply(R"({"uf":"SP"})").withDelay(60000));
    auto done = std::make_shared<bool>(false);
    // The service and the flag are passed as parameters because a coroutine keeps those in its own
    // frame. Captures would belong to the lambda object, a temporary that is gone once this
    // statement ends, while the coroutine is still suspended.
    auto task = [](CepLookupService &postal, std::shared_ptr<bool> finished) -> QCoro::Task<> {
        const auto address = co_await postal.lookupCep(u"01310100"_s);
        EXPECT_EQ(address, std::nullopt);
        *finished = true;
    }(service, done);
    // The lookup must be under way before the clock moves, or the time advanced would not count
    // towards its time-out.
    ASSERT_TRUE(server.waitForRequests(1));
    // One millisecond short of the limit. The real 100 ms that follow give a time-out that fires
    // too early the chance to show, and one more millisecond then makes the full 10,000.
    clock->advance(9999);
    EXPECT_TRUE(testsupport::holdsFor([&] { return !*done; }, std::chrono::milliseconds(100)));
    clock->advance(1);
    EXPECT_TRUE(testsupport::waitUntil([&] { return *done; }));
}

} // namespace ceplookuptest
