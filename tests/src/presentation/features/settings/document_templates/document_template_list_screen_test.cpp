/*
 * Follows a document template through its life in the app against a backend: picked from the
 * starters, stored on the first save, made the default, duplicated, edited, deleted, and offered
 * when a quote is exported. One long test does this in order, and its steps build on the templates
 * that earlier steps stored. Actions go through a row's popup menu or the widgets themselves, and
 * a notice or a change on screen is awaited before the tests go on. A plain test checks
 * duplication by itself, and the last one takes pictures of the list in three languages and two
 * widths.
 */
#include "../home_row_click.h"
#include "../settings_screen_fixture.h"

#include "data/repositories/quotes/document_template_repository.h"
#include "data/repositories/quotes/document_template_repository_provider.h"
#include "presentation/common/company/document_starter_sheet.h"
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"
#include "presentation/features/settings/document_templates/document_template_copy.h"
#include "presentation/features/settings/document_templates/document_template_list_screen.h"
#include "presentation/features/settings/document_templates/document_template_tile.h"

#include "support/wait.h"
#include "support/when_shown.h"
#include "support/wider_than_window.h"

#include "router/router.h"
#include "ui/buttons/chip.h"
#include "ui/popup_menu.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace documenttemplatelisttest {

using settingstest::Json;
using testsupport::waitUntil;

TEST(DocumentTemplateCopy, IsANewTemplateNamedACopyAndNeverTheDefault)
{
    DocumentTemplate original;
    original.id = u"12"_s;
    original.docType = u"quote"_s;
    original.name = u"Agreement"_s;
    original.isDefault = true;
    original.sortOrder = 3;
    original.settings.pageFormat = u"letter"_s;
    original.settings.showSignature = true;
    const DocumentTemplate copy = duplicateOfTemplate(original, u"Cópia"_s);
    // The empty id makes a save add a new record instead of replacing the original. The default
    // flag is dropped, while settings, type and sort order carry over.
    EXPECT_TRUE(copy.id.isEmpty());
    EXPECT_EQ(copy.name, u"Agreement (Cópia)"_s);
    EXPECT_FALSE(copy.isDefault);
    EXPECT_EQ(copy.settings, original.settings);
    EXPECT_EQ(copy.sortOrder, 3);
    EXPECT_EQ(copy.docType, u"quote"_s);
}

class DocumentTemplatesTest : public settingstest::SettingsScreenTest {
protected:
    // Call after signing in: both the user and the company must be there.
    QString companyId() { return container.read(authProvider).user->company->id; }

    Json storedTemplates()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(u"/companies/"_s + companyId() + u"/document-templates?doc_type=quote"_s))
            .data["data"];
    }

    DocumentTemplateTile *tile(const QString &name)
    {
        // Hidden tiles are passed over, so one left in a page that isn't shown doesn't count; the
        // first match by name is given.
        for (auto *each : window->findChildren<DocumentTemplateTile *>()) {
            if (each->isVisible() && each->documentTemplate().name == name)
                return each;
        }
        return nullptr;
    }

    // Chooses the entry `value` of the row's menu; gives the values the menu offered.
    QList<int> chooseFromMenu(const QString &row, int value)
    {
        // Filled in menu order before an entry is triggered, so callers can also check which
        // entries a row offers.
        QList<int> offered;
        bool chosen = false;
        testsupport::whenShown<ui::PopupMenu>([&](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                offered.append(action->data().toInt());
                if (action->data().toInt() == value)
                    menu->setActiveAction(action);
            }
            // Return triggers the entry made active in the loop and closes the menu.
            QTest::keyClick(menu, Qt::Key_Return);
            chosen = true;
        });
        // The row must be on screen already, since tile() gives null otherwise. The click comes
        // after the handler is set up, so the menu is caught even if opening it blocks.
        auto *button = tile(row)->findChild<QAbstractButton *>(u"documentTemplateMenu"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return chosen; }));
        return offered;
    }
};

TEST_F(DocumentTemplatesTest, AStarterIsSavedMadeDefaultDuplicatedDeletedAndOfferedOnExport)
{
    signInToBackend(true);
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 720));
    settingstest::clickHomeRow(window, u"Print Templates"_s);
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"documentTemplatesEmpty"_s); }));
    EXPECT_FALSE(find<QWidget>("documentTemplatesAdd")->isVisible());

    // A starter opens the customizer with the starter itself; nothing is stored yet.
    testsupport::whenShown<DocumentStarterSheet>([](DocumentStarterSheet *sheet) {
        // The third starter, whose name the checks below expect to be Customer Agreement.
        QTest::mouseClick(
            sheet->findChildren<QWidget *>(u"documentStarter"_s).at(2), Qt::LeftButton);
    });
    QTest::mouseClick(find<QAbstractButton>("emptyStateAction"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] { return location() == u"/settings/document-template-editor"; }))
        << location().toStdString();
    // The template travels as the route's extra; its empty id shows that it hasn't been stored.
    const DocumentTemplate starter = appRouter->state().extra.value<DocumentTemplate>();
    EXPECT_TRUE(starter.id.isEmpty());
    const QString name = u"Customer Agreement"_s;
    const QString copyName = name + u" (Copy)"_s;
    EXPECT_EQ(starter.name, name);
    EXPECT_TRUE(storedTemplates().empty());

    // The customizer, titled with the starter's name, stores it on its first save.
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QLabel *>(u"quotePdfTemplateTitle"_s); }));
    EXPECT_EQ(find<QLabel>("quotePdfTemplateTitle")->text(), name);
    auto *title = find<ui::TextField>("customTextHeaderTitle");
    QTest::keyClicks(title->lineEdit(), u"Agreement"_s);
    QTest::mouseClick(find<QAbstractButton>("saveButton"), Qt::LeftButton);
    // The notice marks the end of the save, so the stored list can be read right after it without
    // polling.
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved successfully"_s))
        << notice().toStdString();
    ASSERT_EQ(storedTemplates().size(), 1U);
    EXPECT_EQ(storedTemplates()[0]["settings"]["header_title"], "Agreement");
    // The editor's back button leads back to the list.
    QTest::mouseClick(find<QAbstractButton>("quotePdfTemplateBack"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return tile(name) != nullptr; }));
    EXPECT_TRUE(find<QWidget>("documentTemplatesAdd")->isVisible());
    EXPECT_EQ(tile(name)->findChild<QLabel *>(u"documentTemplateSummary"_s)->text(),
        u"Total per Area · Signature Line"_s);

    EXPECT_EQ(chooseFromMenu(name, DocumentTemplateTile::kSetDefault),
        (QList<int> { DocumentTemplateTile::kEdit, DocumentTemplateTile::kDuplicate,
            DocumentTemplateTile::kSetDefault, DocumentTemplateTile::kDelete }));
    ASSERT_TRUE(waitForNoticeContaining(u"Saved successfully"_s)) << notice().toStdString();
    EXPECT_EQ(storedTemplates()[0]["is_default"], true);
    // The tile may be missing while the list reloads, so it is checked before its label is sought.
    ASSERT_TRUE(waitUntil([&] {
        return tile(name) && tile(name)->findChild<QLabel *>(u"documentTemplateDefault"_s);
    }));

    // The default's menu has no "Set as default"; its copy is not the default.
    EXPECT_EQ(chooseFromMenu(name, DocumentTemplateTile::kDuplicate),
        (QList<int> { DocumentTemplateTile::kEdit, DocumentTemplateTile::kDuplicate,
            DocumentTemplateTile::kDelete }));
    ASSERT_TRUE(waitForNoticeContaining(u"Template duplicated successfully"_s))
        << notice().toStdString();
    ASSERT_TRUE(waitUntil([&] { return tile(copyName) != nullptr; }));
    // The indexes below rely on the backend listing the original first and the copy second.
    Json stored = storedTemplates();
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored[1]["name"], copyName.toStdString());
    EXPECT_EQ(stored[1]["is_default"], false);
    EXPECT_EQ(stored[1]["settings"], stored[0]["settings"]);

    // Edit opens the customizer on the stored template.
    const QString copyId = tile(copyName)->documentTemplate().id;
    // The id shows that the tile holds the stored copy; with an empty one the comparison after the
    // edit would prove little.
    ASSERT_FALSE(copyId.isEmpty());
    chooseFromMenu(copyName, DocumentTemplateTile::kEdit);
    ASSERT_TRUE(waitUntil([this] { return location() == u"/settings/document-template-editor"; }));
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QLabel *>(u"quotePdfTemplateTitle"_s); }));
    EXPECT_EQ(find<QLabel>("quotePdfTemplateTitle")->text(), copyName);
    EXPECT_EQ(appRouter->state().extra.value<DocumentTemplate>().id, copyId);
    // So does Escape.
    auto *back = find<QAbstractButton>("quotePdfTemplateBack");
    // hasFocus() needs an active window, so the window is activated before the focus is set and
    // awaited; the key press then reaches the editor.
    window->activateWindow();
    back->setFocus();
    ASSERT_TRUE(waitUntil([back] { return back->hasFocus(); }));
    QTest::keyClick(back, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return tile(copyName) != nullptr; }));
    EXPECT_EQ(location(), u"/settings/document-templates"_s);

    // Deleting asks first; Cancel keeps the template.
    confirm([&] { chooseFromMenu(copyName, DocumentTemplateTile::kDelete); }, false);
    // The confirmation was declined, so both templates are still there; the same choice is then
    // confirmed.
    EXPECT_EQ(storedTemplates().size(), 2U);
    confirm([&] { chooseFromMenu(copyName, DocumentTemplateTile::kDelete); }, true);
    ASSERT_TRUE(waitForNoticeContaining(u"Template deleted successfully"_s))
        << notice().toStdString();
    ASSERT_EQ(storedTemplates().size(), 1U);
    // The notice can come before the list is redrawn, so the tile's disappearance is polled on its
    // own.
    ASSERT_TRUE(waitUntil([&] { return tile(copyName) == nullptr; }));

    // A quote's export offers the company's template.
    PdfExportDialogArgs args;
    args.fileName = u"Q-00003.pdf"_s;
    // Gives no PDF: the test looks at the choices and closes the dialog without exporting.
    args.buildPdf = [](PdfExportChoices) -> QCoro::Task<std::optional<QByteArray>> {
        co_return std::nullopt;
    };
    auto *dialog = new PdfExportOptionsDialog(container, args, window);
    dialog->open();
    // The chips may appear some time after the dialog has opened, so they are polled for.
    ASSERT_TRUE(waitUntil([dialog, &name] {
        for (auto *chip : dialog->findChildren<ui::Chip *>(u"pdfExportPreset"_s))
            if (chip->text() == name)
                return true;
        return false;
    }));
    dialog->reject();
    // reject() hides the dialog without deleting it, and its parent would keep it until the window
    // goes; deleteLater frees it once control is back in the event loop.
    dialog->deleteLater();
}

TEST_F(DocumentTemplatesTest, TheTemplatePagesRenderReadably)
{
    signInToBackend(true);
    const auto repository = container.read(documentTemplateRepositoryProvider);
    DocumentTemplate standard;
    standard.id = QString();
    standard.docType = u"quote"_s;
    // A long name puts the layout to the test: even at a width of 700 it must not push the page
    // wider than the window.
    standard.name = u"Standard kitchen quote with every cabinet and its dimensions"_s;
    standard.settings.defaultPricingMode = u"per_area"_s;
    standard.settings.showSignature = true;
    const DocumentTemplate made = testsupport::awaitTask(repository->save(companyId(), standard));
    // save() gives back the stored template, whose id setDefault needs; standard itself still has
    // none.
    testsupport::awaitTask(repository->setDefault(companyId(), made.id));
    // Copied from standard, not from made, so the id is empty and the save adds a second template.
    DocumentTemplate internal = standard;
    internal.name = u"Shop floor"_s;
    internal.settings.defaultPricingMode = u"detailed"_s;
    internal.settings.showQuantities = false;
    testsupport::awaitTask(repository->save(companyId(), internal));
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const QSize size : { QSize(1280, 720), QSize(700, 900) }) {
            open(u"/settings/document-templates"_s, locale, size);
            ASSERT_TRUE(waitUntil([this] { return tile(u"Shop floor"_s) != nullptr; }));
            testsupport::settleLayouts();
            const QString picture = u"settings-document-templates-%1-%2"_s.arg(
                locale.name().left(2), QString::number(size.width()));
            // An empty list means nothing is wider than the window; on failure the picture's name
            // tells the language and the width.
            EXPECT_EQ(testsupport::widerThanWindow(window), QStringList()) << picture.toStdString();
            render(picture);
        }
    }
}

} // namespace documenttemplatelisttest
