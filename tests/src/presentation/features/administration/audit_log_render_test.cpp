#include "audit_log_fixture.h"

#include "support/wait.h"

using namespace Qt::StringLiterals;

namespace auditlogrendertest {

using auditlogtest::AuditLogTest;
using auditlogtest::entry;
using auditlogtest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

using AuditLogRender = AuditLogTest;

// A shop's log of edits, creations and deletions with a next page to come, its error view and
// its empty view, in every language at the wide and the narrow width, light and dark.
TEST_F(AuditLogRender, TheLogIsReadableInEveryLanguageAndWidth)
{
    Json data = Json::array();
    // Beside the records the trail follows, some an operator wrote for the user, kept under
    // their collections' names.
    const auto kind = [](int i) {
        return i % 7 == 0 ? "clients/contacts"
            : i % 11 == 0 ? "projects/notes"
            : i % 2 == 0  ? "Quote"
                          : "Client";
    };
    for (int i = 1; i <= 30; ++i)
        data.push_back(
            entry(i, i % 5 == 0 ? "deleted" : (i % 3 == 0 ? "created" : "updated"), kind(i)));
    iconsJudged = true;
    signInScripted();
    server.script("GET", kLogs + u"?page=1&per_page=30"_s,
        ScriptedReply::json(200, Json { { "data", data } }));
    server.script("GET", kLogs + u"?page=1&per_page=30&event=deleted"_s,
        ScriptedReply::json(500, Json { { "message", "down" } }));
    server.script("GET", kLogs + u"?page=1&per_page=30&event=created"_s,
        ScriptedReply::json(200, Json { { "data", Json::array() } }));
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 820), QSize(500, 820) }) {
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            openLog(locale, size);
            ASSERT_TRUE(showsRows(30));
            render(u"audit-log-"_s + suffix);

            choose("auditLogEvents", 3);
            ASSERT_TRUE(waitUntil([&] {
                auto *error = window->findChild<QWidget *>(u"auditLogError"_s);
                return error && error->isVisible();
            }));
            render(u"audit-log-error-"_s + suffix);

            choose("auditLogEvents", 1);
            ASSERT_TRUE(waitUntil([&] {
                auto *empty = window->findChild<QWidget *>(u"auditLogEmpty"_s);
                return empty && empty->isVisible();
            }));
            render(u"audit-log-empty-"_s + suffix);
        }
    }
}

} // namespace auditlogrendertest
