#include "imports_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace importsrendertest {

using importstest::Json;
using testsupport::waitUntil;

// The history and the contact import in every language at the wide and the narrow width, light
// and dark.
class ImportsRender : public importstest::ImportsTest {
protected:
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    // Only the width reaches the image name, so two sizes of equal width would share one.
    const QList<QSize> sizes { QSize(1280, 760), QSize(500, 760) };

    static QString suffix(const char *tag, QSize size)
    {
        // For "pt_BR" at 500 x 760 this gives "pt_BR-500", and the empty history is rendered as
        // "import_history_empty-pt_BR-500".
        return QString::fromLatin1(tag) + u'-' + QString::number(size.width());
    }
};

TEST_F(ImportsRender, TheHistoryReadsInEveryLanguageAndWidth)
{
    signInToBackend(true);
    for (const auto &[locale, tag] : languages)
        for (const QSize size : sizes) {
            open(locationOf(routeids::importHistory), locale, size);
            ASSERT_NE(shown(u"importHistoryEmpty"_s), nullptr);
            render(u"import_history_empty-"_s + suffix(tag, size));
        }
    const QString blocked = importThroughTheStandIn({ u"Ana Lima"_s, u"Rui Costa"_s });
    const QString asked = importThroughTheStandIn({ u"Maëlle Dubois"_s });
    const QString undone = importThroughTheStandIn({ u"João Gonçalves"_s, u"Zoë Park"_s });
    // Awaited, so the batch is already undone when the page is first opened below.
    testsupport::awaitTask(
        container.read(apiClientProvider)->post(u"/import-batches/"_s + undone + u"/revert"_s));
    // The import gives back only a batch id, so the client's own id has to be looked up; the last
    // match wins.
    QString ana;
    for (const Json &client : get(u"/clients?search=Ana"_s))
        ana = QString::fromStdString(client["id"].get<std::string>());
    // A project on one client of the batch is what makes its undo open the blocked dialog instead
    // of the question. Rui Costa, from the same batch, has none.
    post(u"/projects"_s, Json { { "title", "Cozinha" }, { "client_id", ana.toStdString() } });
    for (const auto &[locale, tag] : languages)
        for (const QSize size : sizes) {
            open(locationOf(routeids::importHistory), locale, size);
            ASSERT_NE(shown(u"importBatchUndone_"_s + undone), nullptr);
            render(u"import_history_entries-"_s + suffix(tag, size));
            click(shown(u"importBatchUndo_"_s + blocked));
            auto *dialog = shown<ui::Dialog>(u"importHistoryBlockedDialog"_s);
            ASSERT_NE(dialog, nullptr);
            render(u"import_history_conflict-"_s + suffix(tag, size), dialog);
            click(dialog->findChild<ui::Button *>(u"importHistoryBlockedClose"_s));
            // findChild also matches hidden widgets, so this waits until the dialog has left the
            // window's tree, not just the screen, before the next click.
            ASSERT_TRUE(waitUntil(
                [&] { return !window->findChild<ui::Dialog *>(u"importHistoryBlockedDialog"_s); }));

            // The question before an undo, saying what goes to the trash.
            click(shown(u"importBatchUndo_"_s + asked));
            ConfirmationDialogView *question = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                question
                    = qobject_cast<ConfirmationDialogView *>(QApplication::activeModalWidget());
                return question != nullptr;
            }));
            render(u"import_history_undo_question-"_s + suffix(tag, size), question);
            // Cancelling keeps the batch undoable; confirming would leave later passes without the
            // question to render.
            click(question->findChild<QAbstractButton *>(u"confirmationCancel"_s));
            ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));
        }
}

TEST_F(ImportsRender, TheHistorysFailureReadsInEveryLanguage)
{
    signInScripted();
    // Scripted once before the loops, the 500 has to serve all six openings of the page.
    server.script("GET", u"/api/v1/import-batches"_s,
        testsupport::ScriptedReply::json(500, Json { { "message", "down" } }));
    for (const auto &[locale, tag] : languages)
        for (const QSize size : sizes) {
            open(locationOf(routeids::importHistory), locale, size);
            ASSERT_NE(shown(u"importHistoryError"_s), nullptr);
            render(u"import_history_error-"_s + suffix(tag, size));
        }
}

TEST_F(ImportsRender, TheContactImportReadsInEveryLanguageAndWidth)
{
    signInToBackend(true);
    // Both clients exist before any contact is compared, so that the preview has duplicates to
    // show. Besides the name, one carries only an email and the other only a phone.
    post(u"/clients"_s, Json { { "name", "Ana Lima" }, { "email", "ana.lima@example.com" } });
    post(u"/clients"_s, Json { { "name", "Bruno Sá" }, { "phone", "+351 912 345 678" } });
    for (const auto &[locale, tag] : languages)
        for (const QSize size : sizes) {
            // Set again in each pass, because the previous one ended with the answer granted.
            contacts->status = ContactsPermissionStatus::denied;
            contacts->answer = ContactsPermissionStatus::permanentlyDenied;
            open(locationOf(routeids::clientContactImport), locale, size);
            ASSERT_NE(shown(u"contactImportOpenSettings"_s), nullptr);
            render(u"contact_import_permission-"_s + suffix(tag, size));

            contacts->answer = ContactsPermissionStatus::granted;
            // Opened again so that the page asks anew and gets the granted answer.
            open(locationOf(routeids::clientContactImport), locale, size);
            for (const char *id : { "c1", "c2", "c3" })
                click(shown(u"contactTileCheck_"_s + QLatin1StringView(id)));
            // The count in brackets ends the label in all three languages, so it tells that the
            // three ticks have registered. The button is looked up on each try and may be absent.
            ASSERT_TRUE(waitUntil([&] {
                auto *next = window->findChild<ui::Button *>(u"contactImportContinue"_s);
                return next && next->text().endsWith(u"(3)"_s);
            }));
            render(u"contact_import_selection-"_s + suffix(tag, size));

            click(shown(u"contactImportContinue"_s));
            // The pass stops at the preview without importing, so the next pass finds the same
            // clients and the same duplicates.
            ASSERT_TRUE(waitUntil([&] {
                auto *count = window->findChild<QWidget *>(u"contactPreviewDuplicates"_s);
                return count && count->isVisible();
            }));
            render(u"contact_import_preview-"_s + suffix(tag, size));
        }
}

} // namespace importsrendertest
