/*
 * Checks which defaults and conversions apply when a company form document is read from JSON, and
 * which wrong types make the read fail.
 */
#include "data/models/company/company_form_document.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CompanyFormDocumentRead : public testing::TestWithParam<ReadCase<CompanyFormDocument>> { };

TEST_P(CompanyFormDocumentRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, CompanyFormDocumentRead,
    testing::Values(ReadCase<CompanyFormDocument> { "empty", "{}", Outcome::Value,
                        [](const CompanyFormDocument &f) {
                            // A missing id does not fail; it reads as the text "null", so an empty
                            // check on the id would not detect it.
                            EXPECT_EQ(f.id, u"null"_s);
                            EXPECT_EQ(f.name, u"Form"_s);
                            EXPECT_EQ(f.size, 0);
                        } },
        ReadCase<CompanyFormDocument> { "numbers", R"({"id":12,"name":null,"size":2048.7})",
            Outcome::Value,
            [](const CompanyFormDocument &f) {
                EXPECT_EQ(f.id, u"12"_s);
                // An explicit null name gets the same default as a missing one, whereas the number
                // 3 is refused as a wrong type.
                EXPECT_EQ(f.name, u"Form"_s);
                // The fraction is cut off: 2048.7 becomes 2048. The same size given as text is
                // refused.
                EXPECT_EQ(f.size, 2048);
            } },
        ReadCase<CompanyFormDocument> { "nameAsNumber", R"({"name":3})", Outcome::Type },
        ReadCase<CompanyFormDocument> { "sizeAsText", R"({"size":"12"})", Outcome::Type }),
    CaseName());

} // namespace
