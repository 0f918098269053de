/*
 * Checks how contracts and contract templates are read from JSON, and which members a template
 * writes back. Contract cases start from one valid document and change single members through
 * contractWith, whereas template cases spell out their JSON in full. Both tables end in
 * runReadCase, the contract one after its case has been converted to the shared ReadCase.
 */
#include "data/models/projects/contract.h"
#include "data/models/projects/contract_template.h"

#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Leaves out status and the signed PDF flag, so the defaults case can show what the reader fills
// in: "draft" and false.
constexpr const char *kContractJson = R"({"id":"k","company_id":"c","project_id":"p",
    "client_id":"cl","title":"Agreement","body_html":"<h1>Terms</h1>"})";

// The contract above with members replaced or added.
std::string contractWith(const char *changes)
{
    Json json = Json::parse(kContractJson);
    // Works on top-level members: a member in changes replaces the whole old one, and a null stays
    // as a null instead of removing the key. The case with company_id null therefore tests a null,
    // not an absent key.
    json.update(Json::parse(changes));
    return json.dump();
}

// Owns its JSON as a std::string because contractWith returns a temporary; a plain pointer kept in
// the table would dangle.
struct ContractCase {
    const char *name;
    std::string json;
    Outcome outcome;
    testsupport::CaseCall<void(const Contract &)> check = {};
};

class ContractRead : public testing::TestWithParam<ContractCase> { };

TEST_P(ContractRead, ReadsOrFailsAsAgreed)
{
    const ContractCase &c = GetParam();
    // The parameter outlives the test body, so the pointer from c_str() stays valid for the whole
    // call.
    runReadCase(ReadCase<Contract> { c.name, c.json.c_str(), c.outcome, c.check });
}

// A null company_id fails with Missing and an updated_at of "yesterday" with Format, yet
// created_by passes even as a list of a number and an object. For contract_template_id a null is
// accepted and the number 4 is not.
INSTANTIATE_TEST_SUITE_P(Json, ContractRead,
    testing::Values(ContractCase { "defaults", kContractJson, Outcome::Value,
                        [](const Contract &c) {
                            EXPECT_EQ(c.status, u"draft"_s);
                            EXPECT_FALSE(c.hasSignedPdf);
                            EXPECT_EQ(c.bodyHtml, u"<h1>Terms</h1>"_s);
                        } },
        ContractCase { "uncheckedCreator", contractWith(R"({"created_by":[1,{"a":2}],
            "contract_template_id":null,"template":{"id":"t"},"project":{"title":"K"}})"),
            Outcome::Value,
            [](const Contract &c) { EXPECT_EQ(c.project->at("title"), Json("K")); } },
        ContractCase { "companyMissingThoughNotKept", contractWith(R"({"company_id":null})"),
            Outcome::Missing },
        ContractCase { "updateTimeNoDateThoughNotKept",
            contractWith(R"({"updated_at":"yesterday"})"), Outcome::Format },
        ContractCase {
            "templateIdAsNumber", contractWith(R"({"contract_template_id":4})"), Outcome::Type },
        ContractCase {
            "canBeSignedAsText", contractWith(R"({"can_be_signed":"yes"})"), Outcome::Type },
        ContractCase { "clientAsList", contractWith(R"({"client":[]})"), Outcome::Type },
        ContractCase { "emailAsNumber", contractWith(R"({"signed_by_email":1})"), Outcome::Type }),
    CaseName());

class ContractTemplateRead : public testing::TestWithParam<ReadCase<ContractTemplate>> { };

TEST_P(ContractTemplateRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A null sort_order becomes 0, but 2.0 fails with Type although its value is whole. The list of
// variables may mix numbers and objects, while an object in place of the list is refused.
INSTANTIATE_TEST_SUITE_P(Json, ContractTemplateRead,
    testing::Values(ReadCase<ContractTemplate> { "defaults",
                        R"({"id":"t","name":"n","slug":"s","body_html":"b","sort_order":null,
                "available_variables":[1,2.5,{"a":1}]})",
                        Outcome::Value,
                        [](const ContractTemplate &t) {
                            EXPECT_EQ(t.sortOrder, 0);
                            EXPECT_TRUE(t.isActive);
                        } },
        ReadCase<ContractTemplate> { "sortOrderAsReal",
            R"({"id":"t","name":"n","slug":"s","body_html":"b","sort_order":2.0})", Outcome::Type },
        ReadCase<ContractTemplate> { "variablesAsObject",
            R"({"id":"t","name":"n","slug":"s","body_html":"b","available_variables":{}})",
            Outcome::Type },
        ReadCase<ContractTemplate> { "companyAsNumber",
            R"({"id":"t","name":"n","slug":"s","body_html":"b","company_id":1})", Outcome::Type },
        ReadCase<ContractTemplate> {
            "idMissing", R"({"name":"n","slug":"s","body_html":"b"})", Outcome::Missing }),
    CaseName());

TEST(ContractTemplate, WritesOnlyWhatARequestSends)
{
    const auto contractTemplate = ContractTemplate::fromJson(Json::parse(R"({"id":"t",
        "name":"Standard","slug":"standard","body_html":"<p>{{client_name}}</p>",
        "is_active":false,"sort_order":2,"created_at":"2024-01-01T00:00:00Z"})"));
    // The id, slug and created_at are read but not written, so the output cannot be read back: a
    // template without an id fails with Missing. Since ordered_json compares objects in key order,
    // the order of the written members is pinned too.
    EXPECT_EQ(contractTemplate.toJson(),
        Json::parse(R"({"name":"Standard","body_html":"<p>{{client_name}}</p>",
            "is_active":false,"sort_order":2})"));
}

} // namespace
