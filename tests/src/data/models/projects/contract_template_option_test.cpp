/*
 * Checks that a contract template option is read from three text members, and that a missing slug
 * and a numeric id each fail with their own outcome. The table feeds one test body, which hands
 * its case to runReadCase.
 */
#include "data/models/projects/contract_template_option.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace contracttemplateoptiontest {

class ContractTemplateOptionRead : public testing::TestWithParam<ReadCase<ContractTemplateOption>> {
};

TEST_P(ContractTemplateOptionRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The number 1 as an id is not turned into the text "1" but fails with Type.
INSTANTIATE_TEST_SUITE_P(Json, ContractTemplateOptionRead,
    testing::Values(ReadCase<ContractTemplateOption> { "allThree",
                        R"({"id":"t1","slug":"nda","name":"NDA"})", Outcome::Value,
                        [](const ContractTemplateOption &o) {
                            // The three expected values differ from one another, so a reader that
                            // swapped two members would fail here.
                            EXPECT_EQ(o.id, u"t1"_s);
                            EXPECT_EQ(o.slug, u"nda"_s);
                            EXPECT_EQ(o.name, u"NDA"_s);
                        } },
        ReadCase<ContractTemplateOption> {
            "missingSlug", R"({"id":"t1","name":"NDA"})", Outcome::Missing },
        ReadCase<ContractTemplateOption> {
            "numericIdIsNotText", R"({"id":1,"slug":"nda","name":"NDA"})", Outcome::Type }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace contracttemplateoptiontest
