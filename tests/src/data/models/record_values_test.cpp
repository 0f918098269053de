/*
 * Checks two things that records offer besides their JSON: a printed text form and a hash that
 * agrees with equality. The table compares whole texts, each produced by a callable, so records of
 * different types fit into one list. The hash tests build pairs of records that differ in a single
 * respect and state whether that difference may count.
 */
#include "data/models/company/department.h"
#include "data/models/files/company_files.h"
#include "data/models/identity/user.h"
#include "data/models/messaging/conversation.h"
#include "data/models/reports/dashboard_summary.h"
#include "data/models/team/team_member.h"

#include "core/utils/json/json_io.h"
#include "core/utils/text_form.h"

#include "support/case_call.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

struct RecordCase {
    const char *name;
    // Runs inside the test body, not while the table is built, so each row can construct whatever
    // record it likes and hand back only the text.
    testsupport::CaseCall<QString()> produce;
    QString expected;
};

class RecordTextForm : public testing::TestWithParam<RecordCase> { };

TEST_P(RecordTextForm, PrintsFieldsInDeclaredOrder)
{
    EXPECT_EQ(GetParam().produce(), GetParam().expected);
}

// The expected texts contain every field, including those a row leaves unset, so a changed default
// or a new field shows up here. Absent values print as null and empty lists as [].
INSTANTIATE_TEST_SUITE_P(Records, RecordTextForm,
    testing::Values(RecordCase { "nestedRecordAndNulls",
                        [] {
                            return ConversationUser {
                                .id = u"u1"_s,
                                .name = u"Ana"_s,
                                .email = u"ana@shop.test"_s,
                                .company = ConversationCompany { .id = u"c1"_s, .name = u"Shop"_s }
                            }.toText();
                        },
                        u"ConversationUser(id: u1, name: Ana, avatar: null, email: ana@shop.test, "
                        u"company: ConversationCompany(id: c1, name: Shop, logo: null))"_s },
        RecordCase { "listOfJsonObjects",
            [] {
                // Texts inside opaque JSON print without quotes, and the whole number 12 prints
                // without a decimal point.
                return CompanyProjectFiles { .projectId = u"p1"_s,
                    .files = { OpaqueJson(Json { { "name", "a.pdf" }, { "size", 12 } }) },
                    .totalSize = 12 }
                    .toText();
            },
            u"CompanyProjectFiles(projectId: p1, projectTitle: null, "
            u"files: [{name: a.pdf, size: 12}], totalSize: 12)"_s },
        RecordCase { "mapKeepsItsEntryOrder",
            [] {
                // The entry "z" is given before "a" and has to print first, so entries may not be
                // sorted on the way.
                return DepartmentRole {
                    .id = u"r1"_s,
                    .name = u"Cutter"_s,
                    .permissionsCount = 2,
                    .metadata = OpaqueJson(Json { { "z", 1.5 }, { "a", nullptr } })
                }.toText();
            },
            u"DepartmentRole(id: r1, name: Cutter, description: null, isCustom: false, "
            u"permissionsCount: 2, metadata: {z: 1.5, a: null})"_s },
        RecordCase { "utcDateTimeWithMicroseconds",
            [] {
                // 1709647629 seconds is 14:07:09 on 5 March 2024 in UTC, and the remaining 123456
                // microseconds print as six decimals. The closing Z marks the time as UTC.
                return TeamMemberUser { .id = u"u2"_s,
                    .name = u"Bo"_s,
                    .email = u"bo@shop.test"_s,
                    .lastLoginAt = DateTime::fromMicrosecondsSinceEpoch(1709647629123456, true) }
                    .toText();
            },
            u"TeamMemberUser(id: u2, name: Bo, email: bo@shop.test, phone: null, avatar: null, "
            u"lastLoginAt: 2024-03-05 14:07:09.123456Z)"_s },
        RecordCase { "enumerationsAndAbsentNestedRecords",
            [] {
                return InvitationResult { .type = InvitationType::Added, .message = u"Done"_s }
                    .toText();
            },
            u"InvitationResult(type: InvitationType.added, message: Done, member: null, "
            u"invitation: null)"_s },
        RecordCase { "enumerationWithTwoWordValue",
            [] {
                // Calls the enumeration printer directly with a type name and a name table; the
                // two-word value prints in camel case, as widgetChat.
                return TextForm::enumText(
                    "ConversationSource", ConversationSource::WidgetChat, kConversationSourceNames);
            },
            u"ConversationSource.widgetChat"_s },
        RecordCase { "departmentLists",
            [] {
                return Department {
                    .id = u"d1"_s,
                    .name = u"Shop floor"_s,
                    .activityTypes = { u"cut"_s, u"polish"_s },
                    .members = { DepartmentMember {
                        .id = u"m1"_s, .name = u"Cy"_s, .email = u"cy@shop.test"_s } }
                }.toText();
            },
            u"Department(id: d1, name: Shop floor, description: null, color: #2196F3, "
            u"activityTypes: [cut, polish], isActive: true, showInFilters: true, "
            u"requireClockPhoto: null, requireClockJustification: null, membersCount: 0, "
            u"members: [DepartmentMember(id: m1, name: Cy, email: cy@shop.test, avatar: null)], "
            u"roles: [], inheritedPermissions: [], createdAt: null, updatedAt: null)"_s }),
    [](const testing::TestParamInfo<RecordCase> &info) { return info.param.name; });

TEST(MessageTextForm, EndsWithTheStateThatNeverGoesOverTheWire)
{
    const Message sending
        = Message {}.copyWith([](Message &m) { m.sendStatus = MessageSendStatus::Sending; });
    // Only the end of the text is compared, so the test does not depend on the other fields of a
    // message, but these two must stay last.
    EXPECT_TRUE(sending.toText().endsWith(
        u"sendStatus: MessageSendStatus.sending, localMediaPath: null)"_s))
        << sending.toText().toStdString();
}

// Gives both records of a pair the same id, so they can differ only in permissions and facilities.
TeamMember memberWith(Json permissions, QStringList facilityIds)
{
    return TeamMember { .id = u"t1"_s,
        .facilityIds = std::move(facilityIds),
        .permissions = OpaqueJson(std::move(permissions)) };
}

TEST(RecordHash, MapEntryOrderNeitherChangesEqualityNorHash)
{
    // The two differ in entry order at both levels and in 1 against 1.0. JSON numbers compare by
    // value, so the hash has to treat the whole and the real number alike as well.
    const TeamMember a = memberWith(
        Json { { "quotes", Json { { "view", true }, { "edit", 1 } } }, { "orders", false } },
        { u"f1"_s });
    const TeamMember b = memberWith(
        Json { { "orders", false }, { "quotes", Json { { "edit", 1.0 }, { "view", true } } } },
        { u"f1"_s });

    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // A hash that mixes the seed in entry by entry could agree for seed 0 and still differ here.
    EXPECT_EQ(qHash(a, 42), qHash(b, 42));
    // QSet finds a duplicate only if both the hash and the equality match.
    EXPECT_EQ(QSet<TeamMember>({ a, b }).size(), 1);
}

TEST(RecordHash, ListOrderAndAbsenceStillTellRecordsApart)
{
    const TeamMember a = memberWith(Json::object(), { u"f1"_s, u"f2"_s });
    const TeamMember reordered = memberWith(Json::object(), { u"f2"_s, u"f1"_s });
    // Unlike map entries, list elements count by position.
    EXPECT_NE(a, reordered);
    EXPECT_NE(qHash(a), qHash(reordered));

    const Company absent;
    Company empty;
    // A present but empty list is not the same as an absent one, both in equality and in the hash.
    empty.disabledModules = QStringList {};
    EXPECT_NE(absent, empty);
    EXPECT_NE(qHash(absent), qHash(empty));
}

TEST(RecordHash, SignedZeroesHashAlikeBecauseTheyAreEqual)
{
    // 0.0 and -0.0 compare equal but have different bits, so hashing the raw bits would give equal
    // records different hashes.
    EXPECT_EQ(qHash(PaymentStatsData { .totalCompleted = 0.0 }),
        qHash(PaymentStatsData { .totalCompleted = -0.0 }));
}

} // namespace
