// The client and account readers, fed damaged versions of their JSON, must end in a record or in
// one of the agreed read failures: never a crash and never another kind of exception.

#include "data/models/administration/trash_item.h"
#include "data/models/clients/account.h"
#include "data/models/clients/account_grouping.h"
#include "data/models/clients/account_type_item.h"
#include "data/models/clients/client.h"
#include "data/models/clients/global_search_result.h"
#include "data/models/clients/import_batch.h"
#include "data/models/clients/lead_source.h"
#include "data/models/files/client_files.h"
#include "data/models/files/client_storage.h"
#include "data/models/messaging/concierge_prefill.h"
#include "data/models/reviews/client_review.h"
#include "data/models/reviews/review.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"
#include "src/data/models/record_fuzzing.h"

#include "support/record_with.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The lambda fills optional fields, lists and enumerations so that the seed carries real values
// under their keys. With a bare client many of them would be null or empty, and damage to a seed
// like that would reach less of the reading code. A new optional field on Client is best given a
// value here too.
Json clientSeed()
{
    return testsupport::recordWith<Client>([](Client &client) {
        client.dealerType = DealerType::Other;
        client.tags = { u"vip"_s };
        client.salespersonId = 4;
        client.discountPercentage = 5.5;
        client.latitude = 1.5;
        // A fixed moment instead of the current time keeps the seed the same on each run.
        client.createdAt = DateTime::fromMicrosecondsSinceEpoch(0, true);
        client.contacts = { Contact {} };
        client.addresses = { testsupport::recordWith<Address>(
            [](Address &address) { address.latitude = 2.5; }) };
        client.lockedBy = 3;
        client.account = OpaqueJson(Json::parse(R"({"id":"a","name":"Acme"})"));
        client.creditLimit = 100;
        client.commissionType = CommissionType::Inclusive;
        client.commissionRateType = CommissionRateType::Fixed;
    }).toJson();
}

// Pairs a record name with a sound JSON seed and a function that reads it. Seeds come either from
// a record's own toJson or from a literal text. Lists and maps in the written seeds get one
// element where the nested record should be read as well, such as the "pdf" entry of
// ClientStorage. The list is built anew on each call, so a test can't spoil it for the next one.
std::vector<RecordReader> clientReaders()
{
    // ConciergePrefill spells out its entry because its read takes two steps: fromMetadata needs
    // the kind of entity beside the JSON, and toEntityPrefill must survive whatever the first step
    // let through.
    return {
        reader<Client>("Client", clientSeed()),
        reader<Contact>("Contact", Contact {}.toJson()),
        reader<Address>("Address", Address {}.toJson()),
        reader<Account>("Account", Json::parse(R"({"id":"a","name":"Acme","clients_count":2,
            "latitude":1.5,"default_tax_rate_id":3,"default_price_list_id":"p",
            "credit_limit":10,"created_at":"2024-01-01T00:00:00Z"})")),
        reader<AccountTypeItem>("AccountTypeItem",
            Json::parse(R"({"id":"t","slug":"builder","name":"Builder","sort_order":1})")),
        reader<AccountGroupingResult>("AccountGroupingResult",
            Json::parse(R"({"suggestions":[{"domain":"a.com","existing_account":{"id":9,
                "name":"Acme"},"client_count":1,"clients":[{"id":1,"name":"Ana","phone":"5"}]}],
                "meta":{"groupable_clients":1,"unassigned_clients":2,"groups_total":1}})")),
        { "ConciergePrefill", Json::parse(R"({"name":"Ana","phone":12,"client_name":"Bo"})"),
            [](const Json &json) {
                (void)ConciergePrefill::fromMetadata(u"client"_s, json).toEntityPrefill();
            } },
        reader<ClientReview>("ClientReview",
            ClientReview { .clientId = u"c"_s,
                .client = ClientInfo {},
                .project = ProjectInfo {},
                .approvedBy = ApproverInfo {},
                .supportTicket = SupportTicketInfo {} }
                .toJson()),
        reader<ClientReviewStatistics>("ClientReviewStatistics",
            ClientReviewStatistics { .distribution = { { { u"5"_s, RatingDistribution {} } } } }
                .toJson()),
        reader<ReviewSettings>("ReviewSettings", ReviewSettings {}.toJson()),
        reader<Review>("Review", Review { .reviewer = ReviewCompany {} }.toJson()),
        reader<GlobalSearchResult>("GlobalSearchResult",
            GlobalSearchResult {
                .clients = { GlobalSearchItem { .amount = 2.5 } }, .meta = GlobalSearchMeta {} }
                .toJson()),
        reader<ClientStorage>("ClientStorage",
            ClientStorage { .filesByType = { { { u"pdf"_s, FileTypeStats {} } } } }.toJson()),
        reader<ClientFilesResponse>("ClientFilesResponse",
            ClientFilesResponse {
                .projects = { ClientProjectFiles { .files = { OpaqueJson(Json::object()) } } } }
                .toJson()),
        reader<LeadSource>("LeadSource", Json::parse(R"({"id":1,"name":"Site","endpoint_url":"u",
            "kanban_stage_id":2,"field_map":{"a":"b"},"is_active":true,"received_count":1,
            "leads_count":1})")),
        reader<ImportBatch>("ImportBatch",
            ImportBatch { .createdAt = DateTime::fromMicrosecondsSinceEpoch(0, true) }.toJson()),
        reader<TrashItem>("TrashItem", Json::parse(R"({"id":1,"type":"client","title":"Ana",
            "subtitle":"s","thumbnail_url":"t","deleted_at":"2024-01-01T00:00:00Z",
            "deleted_by":{"id":2,"name":"Bo"}})")),
    };
}

TEST(ClientRecordsRobustness, DamagedJsonEndsInARecordOrAnAgreedFailure)
{
    expectRobustReaders(clientReaders(), 20261217);
}

// Values that have broken readers before: beyond every integer type, not finite, or texts that
// are not UTF-8.
std::vector<Json> hardValues()
{
    // The largest unsigned value does not fit a signed 64-bit integer, and the smallest signed one
    // does not fit an unsigned integer. 1e308 is a finite double far outside both ranges. The
    // numbers written as texts test the path that parses text into a number. The last two entries
    // put broken text inside an object, as key and as value, and inside a list, for fields that
    // hold nested JSON.
    return {
        std::numeric_limits<std::uint64_t>::max(),
        std::numeric_limits<std::int64_t>::min(),
        1e308,
        -1e308,
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        "99999999999999999999999",
        "-1e400",
        "\xff\xfe",
        "\xed\xa0\x80",
        Json::object({ { "\xc3\x28", "\x80" } }),
        Json::array({ "\xf0\x28\x8c\x28" }),
    };
}

TEST(ClientRecordsRobustness, EveryKeyTakesHugeNumbersAndBrokenTexts)
{
    for (const RecordReader &record : clientReaders()) {
        // Walks the top-level keys of the seed, so a key the seed lacks is not tried here.
        for (const auto &[key, value] : record.seed.items()) {
            for (const Json &hard : hardValues()) {
                // A fresh copy for each value means that exactly one key differs from the sound
                // seed, and a failure points to that key.
                Json json = record.seed;
                json[key] = hard;
                // A record and an agreed failure both pass; just Outcome::Unexpected fails. The
                // message dumps the value with the replace handler because the default one throws
                // on text that is not UTF-8, which would hide the real failure behind a second
                // exception.
                EXPECT_NE(outcomeOf([&] { record.read(json); }), Outcome::Unexpected)
                    << record.name << "." << key << " = "
                    << hard.dump(-1, ' ', false, Json::error_handler_t::replace);
            }
        }
    }
}

TEST(ClientRecordsRobustness, ACountBeyondEveryIntegerIsKeptAsItArrived)
{
    // Covers three ways to be too large: an unsigned integer above the signed 64-bit range, a
    // double, and a text of 23 digits.
    for (const Json &hard : { Json(std::numeric_limits<std::uint64_t>::max()), Json(1e308),
             Json("99999999999999999999999") }) {
        Json json = clientSeed();
        json["projects_count"] = hard;
        const Client client = Client::fromJson(json);
        // The typed field falls back to 0, so code that uses the count sees a plain number. The
        // value that arrived is kept beside it, and toJson writes that one instead of the 0, so a
        // read followed by a save loses nothing.
        EXPECT_EQ(client.projectsCount, 0);
        EXPECT_EQ(client.toJson()["projects_count"], hard);
    }
}

} // namespace
