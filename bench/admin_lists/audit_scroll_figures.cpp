/*
 * Measures how long the audit list takes per frame while it is scrolled through 10,000 made-up
 * entries. The entries are built once, through the same JSON reading a reply would use, and then
 * shown in two windows, 1280 and 500 pixels wide. For each width a fresh list is filled, laid out
 * and painted once before its scroll bar is driven and the frame times are printed. Neither
 * building the entries nor the first painting is part of the scrolled frames.
 */
#include "admin_lists_bench_figures.h"

#include "data/models/administration/audit_log.h"
#include "presentation/features/administration/audit_log/audit_log_list.h"

#include "list_bench.h"
#include "scroll_frames.h"

#include "state/paged_items.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTimeZone>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kAuditEntries = 10000;
constexpr int kAuditScrollStep = 120;

// A shop's log: creations, edits of one to four fields (some long enough for two lines) and
// deletions of clients, quotes and projects, by three people.
QList<AuditLog> benchEntries()
{
    static const char *const events[] = { "updated", "created", "updated", "deleted" };
    // Events and types are picked by the same index % 4, so they come in fixed pairs: updated
    // Client, created Quote, updated Project, deleted Invoice. People go by index % 3, which lets
    // the names move across those pairs.
    static const char *const types[] = { "Client", "Quote", "Project", "Invoice" };
    static const char *const people[] = { "Inês Araújo", "João Müller", "Sofía Peña" };
    QList<AuditLog> entries;
    entries.reserve(kAuditEntries);
    for (int index = 0; index < kAuditEntries; ++index) {
        const std::string event = events[index % 4];
        Json entry { { "id", std::to_string(index + 1) }, { "event", event },
            { "subject_type", types[index % 4] }, { "subject_id", std::to_string(500 + index) },
            { "subject_label", "Cozinha Araújo " + std::to_string(index) },
            { "causer_name", people[index % 3] }, { "created_at", "2026-10-12T09:30:00Z" } };
        // Half of the entries, the even indexes, are updates, and the remainders decide how many
        // fields changed. Entry 6 has the total alone, entry 2 adds the notes, entry 0 has total,
        // status and phone, and entry 10 has all four. Row contents therefore vary along the list.
        if (event == "updated") {
            Json attributes = Json::object();
            Json old = Json::object();
            attributes["total"] = 1234.56 + index;
            old["total"] = 1100.10;
            if (index % 3 != 0) {
                attributes["notes"] = "Bancada de granito São Gabriel com cuba dupla, rodapé de "
                                      "10 cm e recorte para cooktop de cinco bocas "
                    + std::to_string(index);
                old["notes"] = "";
            }
            // Each field goes into both objects under the same key, so the new value has its old
            // one beside it.
            if (index % 5 == 0) {
                attributes["status"] = "approved";
                old["status"] = "sent";
                attributes["phone"] = "+55 11 5555-0199";
                old["phone"] = "+55 11 4444-0100";
            }
            entry["properties"] = { { "attributes", attributes }, { "old", old } };
        }
        entries.append(AuditLog::fromJson(entry));
    }
    return entries;
}

// The window owns the list through its layout, so both go when the function returns and the next
// width starts with a new list.
void reportScrolledAt(int width, const QList<AuditLog> &entries)
{
    bench::ListWindow window;
    // The resize must come before the image is made below, as the image takes its size from the
    // widget. The height stays that of the helper's own frame.
    window.widget().resize(width, window.frame().height());
    auto *layout = new QVBoxLayout(&window.widget());
    layout->setContentsMargins({});
    auto *list = new AuditLogList;
    layout->addWidget(list);
    window.widget().show();
    list->retell(AppLocalizations(QLocale(QLocale::English)), QTimeZone::utc());
    list->entries()->setEntries(state::PagedItems<AuditLog>(entries), 1);
    // Lets pending layout work finish before the first painting, so it does not fall into the
    // first scrolled frame.
    QCoreApplication::processEvents();
    QImage frame(window.widget().size(), QImage::Format_ARGB32_Premultiplied);
    // The page as it first shows, before the user scrolls: its first rows are painted once.
    window.widget().render(&frame);
    std::printf("%d audit entries, %d px wide:\n", kAuditEntries, width);
    bench::reportScrollFrames(
        bench::scrollFrames(*list->verticalScrollBar(), window.widget(), frame, kAuditScrollStep),
        kAuditScrollStep);
}

} // namespace

void reportAuditScrollFigures()
{
    const QList<AuditLog> entries = benchEntries();
    reportScrolledAt(1280, entries);
    reportScrolledAt(500, entries);
}
