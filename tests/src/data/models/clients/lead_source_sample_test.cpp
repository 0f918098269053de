/*
 * Checks how a sample received from a lead source is read from JSON, with each case naming a text,
 * the expected outcome and a check of the value. Fields are compared as a list of pairs, because
 * the order in which they arrived matters and a sorted map would lose it.
 */
#include "data/models/clients/lead_source_sample.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Fields = QList<std::pair<QString, QString>>;

class LeadSourceSampleRead : public testing::TestWithParam<ReadCase<LeadSourceSample>> { };

TEST_P(LeadSourceSampleRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The two keys differ in strictness: fields that are no object count as no fields, but
// mappable_fields that are no list make the read fail.
INSTANTIATE_TEST_SUITE_P(Json, LeadSourceSampleRead,
    testing::Values(ReadCase<LeadSourceSample> { "nothingReceived", "{}", Outcome::Value,
                        [](const LeadSourceSample &s) {
                            EXPECT_TRUE(s.isEmpty());
                            EXPECT_TRUE(s.mappableFields.isEmpty());
                        } },
        ReadCase<LeadSourceSample> { "valuesAsTextsInTheOrderReceived",
            R"({"fields":{"zip":12345,"name":"Ann","opt_in":true,"extra":null},"received_at":"2024-05-03T10:00:00Z","mappable_fields":["name",7]})",
            Outcome::Value,
            [](const LeadSourceSample &s) {
                // Values turn into text whatever their JSON type, so null arrives as the word
                // null. zip stays ahead of name, as received.
                EXPECT_EQ(s.fields,
                    (Fields { { u"zip"_s, u"12345"_s }, { u"name"_s, u"Ann"_s },
                        { u"opt_in"_s, u"true"_s }, { u"extra"_s, u"null"_s } }));
                // List entries are turned into text too, so 7 becomes "7".
                EXPECT_EQ(s.mappableFields, (QStringList { u"name"_s, u"7"_s }));
                EXPECT_FALSE(s.isEmpty());
            } },
        ReadCase<LeadSourceSample> { "fieldsNotAnObjectAreNone", R"({"fields":["a"]})",
            Outcome::Value, [](const LeadSourceSample &s) { EXPECT_TRUE(s.isEmpty()); } },
        ReadCase<LeadSourceSample> {
            "mappableFieldsNotAList", R"({"mappable_fields":"name"})", Outcome::Type },
        ReadCase<LeadSourceSample> { "notAnObject", "[]", Outcome::Type }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
