/*
 * Builds ticket answers for a scripted server and gives the support tests a common fixture to look
 * widgets up, click them and inspect the requests made. The fixture's constructor points file
 * storage and the save dialog at temporary folders, so a test has to open its pages after that and
 * never meets a native dialog. Lookups wait for a visible widget, and the result can be passed
 * straight to the click helper, which rejects null.
 */
#pragma once

#include "../settings/browser_pages_fixture.h"

#include "presentation/common/files/stored_file_fetch.h"

#include "support/temporary_data_folder.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QTest>

namespace ticketstest {

using settingstest::Json;

/// A ticket as the backend sends it in a list.
inline Json ticketJson(int id, const std::string &subject, const std::string &status = "open")
{
    // The other fields follow from the id, so a test can work them out: ticket 5 is billing, high,
    // with 1 message and 1 attachment; ticket 6 is technical, low (6 % 3 is 0), with 2 messages
    // and none attached.
    return Json { { "id", std::to_string(id) },
        { "ticket_number", "TKT-2025-" + std::to_string(10000 + id) }, { "subject", subject },
        { "category", id % 2 ? "billing" : "technical" }, { "priority", id % 3 ? "high" : "low" },
        { "status", status }, { "messages_count", id % 4 }, { "attachments_count", id % 2 },
        { "created_at", "2025-03-07T14:30:00.000000Z" } };
}

/// A page of tickets numbered from `first`, of `pages`, with the counts of all of them.
inline Json ticketPage(int first, int count, int page, int pages, int open, int closed,
    const std::string &status = "open")
{
    // Starts as an explicit array, so a count of 0 gives [] and not null in the answer.
    Json tickets = Json::array();
    for (int id = first; id < first + count; ++id)
        tickets.push_back(ticketJson(id, "Porta do armário nº " + std::to_string(id), status));
    // The total counts full pages of 20 before the last: one ticket on page 2 of 2 gives 20 * 1 +
    // 1 = 21. The open and closed counts are taken as given and are not matched against the
    // tickets.
    return Json { { "success", true },
        { "data",
            { { "data", tickets },
                { "pagination",
                    { { "total", 20 * (pages - 1) + count }, { "total_pages", pages },
                        { "current_page", page } } },
                { "counts", { { "open", open }, { "closed", closed } } } } } };
}

/// The support pages through the application's route table, over the scripted server.
class TicketsScreenTest : public settingstest::BrowserPagesTest {
protected:
    TicketsScreenTest()
    {
        container.overrideWithValue(fileCopiesFolderProvider, copies.path());
        container.overrideWithValue(fileSaveChooserProvider,
            FileDownloadHelper::SaveLocationChooser(
                [this](const QString &suggested) -> std::optional<QString> {
                    // Answers with the suggested name inside the test's folder, without a dialog.
                    // It always returns a path, so a cancelled save needs an override of its own.
                    offeredNames.append(suggested);
                    return chosen.filePath(suggested);
                }));
    }

    using BrowserPagesTest::click;

    // Polls until a widget of this type and name is visible, passing over hidden ones with the
    // same name. When the wait runs out it records a failure that does not stop the test and
    // returns null, so callers check before they dereference.
    template <typename T> T *shown(const QString &name)
    {
        T *found = nullptr;
        testsupport::waitUntil([&] {
            for (T *each : window->findChildren<T *>(name))
                if (each->isVisible()) {
                    found = each;
                    return true;
                }
            return false;
        });
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // A null widget ends just this function, and the calling test goes on with the failure
    // recorded.
    void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    /// Where attachments are written, a folder of the test's own.
    testsupport::TemporaryDataFolder copies;
    /// Where the user saves files, and the names the save dialog was offered.
    testsupport::TemporaryDataFolder chosen;
    // Suggested names in the order in which the saves were asked for.
    QStringList offeredNames;

    // One line per request, for failure messages; the question mark is written even when the query
    // is empty.
    [[nodiscard]] std::string requestLog() const
    {
        std::string log;
        for (const auto &each : server.requests())
            log += each.method.toStdString() + " " + each.path.toStdString() + "?"
                + each.query.toString().toStdString() + "\n";
        return log;
    }

    // Matches the whole path without its query: "/support/tickets" finds the list's reads at any
    // page but not those of "/support/tickets/5".
    [[nodiscard]] QList<testsupport::RecordedRequest> requestsTo(const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &each : server.requests())
            if (each.path == QStringLiteral("/api/v1") + path)
                found.append(each);
        return found;
    }
};

} // namespace ticketstest
