/*
 * Drives the audit log page against the backend: makes and edits a client through the API, opens
 * the log, then narrows it by user and by search text. The writes must come before openLog(),
 * since the expected rows are those that the writes leave behind. The fixture turns the list's
 * model into plain strings, and the waits poll those strings, because rows arrive some time after
 * each filter change.
 */
#include "audit_log_fixture.h"

#include "core/network/api_client.h"

#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace auditlogtrailtest {

using auditlogtest::AuditLogTest;
using auditlogtest::Json;
using testsupport::waitUntil;

class AuditLogTrail : public AuditLogTest {
protected:
    /// The rows of the list as they read.
    [[nodiscard]] QStringList rows() const
    {
        QStringList read;
        // Without a list the loop is skipped and the result is empty, so a poll can call this
        // before the page has built one.
        if (AuditLogList *shown = list())
            for (int row = 0; row < shown->model()->rowCount(); ++row)
                read.append(shown->model()->index(row, 0).data().toString());
        return read;
    }

    [[nodiscard]] bool showsRowWith(const QString &part) const
    {
        // Asks list() anew on each try, so it never holds a pointer from before the wait; a
        // timeout comes back as false.
        return waitUntil(
            [&] { return list() && list()->isVisible() && !rows().filter(part).isEmpty(); });
    }
};

// A client made and edited in the shop shows in its log, the edit with the field it changed.
TEST_F(AuditLogTrail, AnEditedClientShowsWithItsFieldChangesAndTheFiltersNarrowTheLog)
{
    signInToBackend(true);
    const QString client = postedId(
        u"/clients"_s, Json { { "name", "Inês Araújo" }, { "phone", "+55 11 4444-0100" } });
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/clients/"_s + client, Json { { "phone", "+55 11 5555-0199" } }));
    postedId(u"/clients"_s, Json { { "name", "Marcenaria Göteborg" } });

    openLog();
    ASSERT_TRUE(showsRowWith(u"Marcenaria Göteborg"_s)) << rows().join(u'\n').toStdString();
    ASSERT_TRUE(showsRowWith(u"+55 11 4444-0100 → +55 11 5555-0199"_s))
        << rows().join(u'\n').toStdString();
    const QString edit = rows().filter(u"5555-0199"_s).first();
    EXPECT_TRUE(edit.contains(u"Inês Araújo"_s)) << edit.toStdString();
    EXPECT_TRUE(edit.contains(u"Ana Souza"_s)) << "by whom: " << edit.toStdString();

    // The owner stands in the user menu by her name.
    auto *users = find<ui::Dropdown>("auditLogUsers");
    // findText gives -1 for a missing name, and index 0 is refused as well, so her entry must
    // stand below the first one.
    ASSERT_TRUE(waitUntil([&] { return users->comboBox()->findText(u"Ana Souza"_s) > 0; }));
    users->setCurrentIndex(users->comboBox()->findText(u"Ana Souza"_s));
    EXPECT_EQ(log()->query().causerId, container.read(authProvider).user->id);
    ASSERT_TRUE(showsRowWith(u"5555-0199"_s)) << "her own edits stay";

    auto *input = find<ui::TextField>("auditLogSearch")->findChild<QLineEdit *>();
    QTest::mouseClick(input, Qt::LeftButton);
    clock->stop();
    // The fragment leaves out the "ö", so plain ASCII key clicks can type it and still match
    // "Göteborg".
    QTest::keyClicks(input, u"teborg"_s);
    endTypingPause();
    ASSERT_TRUE(waitUntil([&] {
        const QStringList shown = rows();
        return shown.size() == 1 && shown.first().contains(u"Göteborg"_s);
    })) << rows().join(u'\n').toStdString();

    QTest::mouseClick(find<ui::Button>("auditLogClearAll"), Qt::LeftButton);
    // The search had hidden this edit, so its return shows that the filter was lifted.
    ASSERT_TRUE(showsRowWith(u"5555-0199"_s));
    EXPECT_TRUE(input->text().isEmpty());
}

} // namespace auditlogtrailtest
