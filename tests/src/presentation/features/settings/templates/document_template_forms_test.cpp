/*
 * Drives the contract and install sign-off template forms as a user would, against a signed-in
 * test backend. A test posts a template where it needs one, opens the form by its location, acts
 * with mouse and key events, and reads the stored JSON back through the API client. Loads,
 * previews and saves finish asynchronously, so the checks that depend on them come after a wait.
 * The window, the container and the notices these steps share come from the fixture's base class.
 */
#include "../settings_screen_fixture.h"

#include "presentation/common/html/html_editor_widget.h"
#include "presentation/common/html/html_preview_widget.h"
#include "presentation/common/html/safe_rich_text_edit.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/settings/templates/html_template_form.h"
#include "presentation/features/settings/templates/template_preview_dialog.h"

#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/text_field.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace documenttemplateformstest {

using settingstest::Json;
using testsupport::waitUntil;

class DocumentTemplateFormsEndToEnd : public settingstest::SettingsScreenTest {
protected:
    // A fatal failure inside the sign-in helper would by itself return from that helper alone. The
    // wrapper ends SetUp as well, and the test body is then skipped.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(signInToBackend(true)); }

    // Waits until the form widget exists, which does not yet mean that its template is loaded. A
    // function that returns a value cannot use ASSERT, so a timeout is recorded and null comes
    // back; callers therefore assert the pointer first.
    HtmlTemplateForm *openForm(const QString &location)
    {
        open(location, QLocale(QLocale::English), { 1280, 720 });
        EXPECT_TRUE(waitUntil([this] { return window->findChild<HtmlTemplateForm *>(); }));
        return window->findChild<HtmlTemplateForm *>();
    }

    // Unwraps the "data" member of the reply: one object for the path of a single template, an
    // array for the path of a list.
    Json stored(const QString &path)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    // Returns once the click is delivered, before the save has finished; callers wait for the
    // notice.
    void save(HtmlTemplateForm *form)
    {
        QTest::mouseClick(
            form->findChild<SaveButtonBar *>(u"templateFormSaveBar"_s)->button(), Qt::LeftButton);
    }
};

TEST_F(DocumentTemplateFormsEndToEnd, AContractTemplateIsPreviewedWithItsUnsavedBodyAndSaved)
{
    // The first paragraph ends in a space, so a variable inserted at its end reads as "Agreement
    // with {{client_name}}".
    const QString id = postedId(u"/contract-templates"_s,
        Json { { "name", "Cabinet agreement" },
            { "body_html", "<p>Agreement with </p><p>Total: {{quote_total}}</p>" } });
    HtmlTemplateForm *form = openForm(u"/settings/contract-templates/form?id="_s + id);
    ASSERT_TRUE(form);
    ASSERT_TRUE(
        waitUntil([&] { return form->findChild<QWidget *>(u"templateFormPage"_s)->isVisible(); }));
    EXPECT_EQ(
        form->findChild<ui::TextField *>(u"htmlTemplateName"_s)->text(), u"Cabinet agreement"_s);
    EXPECT_FALSE(form->findChild<QLabel *>(u"htmlTemplateActiveSubtitle"_s))
        << "only the sign-off's switch explains itself";

    // The caret after "Agreement with ", then the client's name from the Client tab.
    SafeRichTextEdit *edit = form->editor()->textEdit();
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    // Ctrl+Home goes to the start of the document and End to the end of its first line, so the
    // caret lands in the first paragraph and not after the total.
    QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_End);
    QTest::mouseClick(form->findChild<QAbstractButton *>(u"variableTab-1"_s), Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return form->findChild<ui::Chip *>(u"variableChip-client_name"_s); }));
    QTest::mouseClick(form->findChild<ui::Chip *>(u"variableChip-client_name"_s), Qt::LeftButton);

    TemplatePreviewDialog *dialog = nullptr;
    // Registered before the click, so that the dialog is caught when it appears; `dialog` stays
    // null until then.
    testsupport::whenShown<TemplatePreviewDialog>(
        [&](TemplatePreviewDialog *shown) { dialog = shown; });
    QTest::mouseClick(form->findChild<QAbstractButton *>(u"templateFormPreview"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog != nullptr; }));
    // Nothing has been saved since the variable went in, so finding the sample client here proves
    // that the editor's current body was rendered.
    const QString shown = dialog->preview()->browser()->toPlainText();
    EXPECT_TRUE(shown.contains(u"Agreement with Maria Santos"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"Total: $18,437.52"_s)) << shown.toStdString();
    QTest::mouseClick(
        dialog->findChild<QAbstractButton *>(u"templatePreviewClose"_s), Qt::LeftButton);
    // While a modal dialog is up it blocks input to the form, so the save click has to wait until
    // it is gone.
    ASSERT_TRUE(waitUntil([] { return !QApplication::activeModalWidget(); }));

    save(form);
    ASSERT_TRUE(waitForNoticeContaining(u"Template updated successfully"_s));
    ASSERT_TRUE(waitUntil([this] { return location() == u"/settings/contract-templates"_s; }))
        << "the form closes after the save";
    const Json saved = stored(u"/contract-templates/"_s + id);
    // The stored body must keep the placeholder, not the sample name the preview showed. A
    // substring is compared because the markup around it is the editor's.
    EXPECT_NE(saved["body_html"].get<std::string>().find("Agreement with {{client_name}}"),
        std::string::npos)
        << saved.dump();
}

TEST_F(DocumentTemplateFormsEndToEnd, ANewSignOffTemplateIsCreatedAndSaysWhichOneInstallsUse)
{
    // Without an id in the location the form starts a new template, so there is no load to wait
    // for.
    HtmlTemplateForm *form = openForm(u"/settings/install-sign-off-templates/form"_s);
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->findChild<QLabel *>(u"htmlTemplateActiveSubtitle"_s));
    EXPECT_EQ(form->findChild<QLabel *>(u"htmlTemplateActiveSubtitle"_s)->text(),
        u"The first active template is the one used on installs."_s);
    EXPECT_FALSE(form->findChild<QWidget *>(u"templateFormPreview"_s))
        << "nothing of the backend's to preview yet";
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QLineEdit *name = form->findChild<ui::TextField *>(u"htmlTemplateName"_s)->lineEdit();
    QTest::mouseClick(name, Qt::LeftButton);
    QTest::keyClicks(name, u"Install sign-off"_s);
    SafeRichTextEdit *edit = form->editor()->textEdit();
    QTest::mouseClick(edit->viewport(), Qt::LeftButton);
    QTest::keyClicks(edit, u"Installed on "_s);
    // The sign-off's own tabs: the job and the install in place of the quote and the order.
    ASSERT_TRUE(waitUntil([&] { return form->findChild<QAbstractButton *>(u"variableTab-3"_s); }));
    EXPECT_EQ(form->findChild<QAbstractButton *>(u"variableTab-3"_s)->text(), u"Job"_s);
    EXPECT_EQ(form->findChild<QAbstractButton *>(u"variableTab-4"_s)->text(), u"Install"_s);
    save(form);
    ASSERT_TRUE(waitForNoticeContaining(u"Template created successfully"_s));
    const Json saved = stored(u"/install-sign-off-templates"_s);
    // Fatal, because the lines below index the first element.
    ASSERT_EQ(saved.size(), 1U) << saved.dump();
    EXPECT_EQ(saved[0]["name"], "Install sign-off");
    EXPECT_NE(saved[0]["body_html"].get<std::string>().find("Installed on"), std::string::npos);
}

TEST_F(DocumentTemplateFormsEndToEnd, AFailedLoadShowsTheFailureAndARetryAndNoSave)
{
    // One path serves both sides: "/contract-templates" is the API's list, and
    // "/settings/contract-templates/form?id=90909" is the form's location.
    for (const QString &path : { u"/contract-templates"_s, u"/install-sign-off-templates"_s }) {
        HtmlTemplateForm *form = openForm(u"/settings"_s + path + u"/form?id=90909"_s);
        ASSERT_TRUE(form);
        ASSERT_TRUE(waitUntil(
            [&] { return form->findChild<ErrorState *>(u"templateFormError"_s)->isVisible(); }));
        EXPECT_FALSE(form->findChild<SaveButtonBar *>(u"templateFormSaveBar"_s)->isVisible());
        EXPECT_TRUE(form->findChild<QAbstractButton *>(u"errorStateRetry"_s));
        // No template was posted, so an empty list shows that the failed form created none.
        EXPECT_TRUE(stored(path).empty());
    }
}

} // namespace documenttemplateformstest
