// Every dialog and sheet opened from a page in Portuguese or Spanish speaks that language. They
// are windows of their own over the main window, whose language sits on the root view inside it,
// as the host and the root view arrange them.

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/labels/project_labels.h"
#include "data/models/administration/email_log.h"
#include "data/models/identity/auth_response.h"
#include "data/models/projects/deadline_reminder.h"
#include "data/models/projects/kanban_stage.h"
#include "data/models/projects/stage_update_result.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/checklist/checklist_template_dialog.h"
#include "presentation/common/clients/account_picker_sheet.h"
#include "presentation/common/clients/quick_client_create_dialog.h"
#include "presentation/common/company/color_in_use_dialog.h"
#include "presentation/common/company/unified_color_picker_dialog.h"
#include "presentation/common/email/email_error_details_dialog.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/notifications/notification_preview_dialog.h"
#include "presentation/common/payments/delete_payment_dialog.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/payment_choice_dialog.h"
#include "presentation/common/payments/record_manual_deposit_dialog.h"
#include "presentation/common/payments/refund_payment_dialog.h"
#include "presentation/common/phone/country_picker_dialog.h"
#include "presentation/common/projects/stage_move/action_results_dialog.h"
#include "presentation/common/projects/stage_move/move_stage_dialog.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/shell/shortcuts_help_dialog.h"
#include "presentation/common/shell/windows_update_dialog.h"
#include "presentation/common/shell/workspace_tab_dialogs.h"
#include "presentation/common/tasks/create_task_dialog.h"
#include "presentation/common/team/participant_picker_sheet.h"
#include "presentation/common/widgets/colors/color_form_dialog.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/choice_dialog.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/tables/bulk_delete.h"
#include "presentation/features/clients/client_list/client_delete_dialog.h"
#include "presentation/features/company/widgets/profile/company_preview_dialog.h"
#include "presentation/features/dashboard/navigation/permission_dialog.h"
#include "presentation/features/dashboard/reminders/reminder_form_dialog.h"
#include "presentation/features/layout/editor/layout_note_dialog.h"
#include "presentation/features/layout/editor/wall_length_dialog.h"
#include "presentation/features/layout/shop/sheet_size_dialog.h"
#include "presentation/features/projects/project_page/create_project_contract.h"

#include "../core/network/network_fixture.h"

#include "ui/bottom_sheet.h"
#include "ui/field_frame.h"

#include "support/case_call.h"
#include "support/render_folder.h"
#include "support/wait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSet>
#include <QTextStream>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace dialoglanguagestest {

// The catalogue's fixed texts (no parameters) whose English differs from the language's text,
// less any text that the language itself uses somewhere.
QSet<QString> englishOnlyTexts(catalogue::Language language)
{
    // One word can be English under one key and the language's own under another, so both sets are
    // filled before either is judged. If one row has "Manual" against "Guia" and another has
    // "Manual" against "Manual", the word lands in both sets and the subtraction at the end drops
    // it.
    QSet<QString> english;
    QSet<QString> translated;
    // The folder path has to reach the compiler as a narrow string. A folder that is absent or
    // holds no .tsv file raises no error here and gives an empty set, which is why the test checks
    // for a known word before it uses the result.
    const QDir folder(QString::fromUtf8(TORVANEL_L10N_DATA));
    for (const QString &name : folder.entryList({ u"*.tsv"_s }, QDir::Files)) {
        QFile file(folder.filePath(name));
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function has to return a set. A file that will not open marks the test failed and then
        // adds no rows.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
        QTextStream lines(&file);
        while (!lines.atEnd()) {
            const QString line = lines.readLine();
            const QStringList fields = line.split(u'\t');
            // Skips comment rows, rows with fewer than four columns and keys with a parenthesis,
            // which take parameters and so never appear on screen word for word. The size test
            // also guards the reads of columns 1 to 3 below.
            if (line.startsWith(u'#') || fields.size() < 4 || fields.at(0).contains(u'('))
                continue;
            // Column 1 holds the English, 2 the Portuguese and 3 the Spanish. Any language but
            // Portuguese reads column 3, so callers pass one of these two. The text is trimmed
            // here and again in the test, so outer spaces never decide a match.
            const QString own
                = fields.at(language == catalogue::Language::Portuguese ? 2 : 3).trimmed();
            // Goes in even when it equals the English, since that is how a word shared by both
            // languages leaves the result.
            translated.insert(own);
            if (own != fields.at(1).trimmed())
                english.insert(fields.at(1).trimmed());
        }
    }
    // Subtracted only after the last file, because a text that is English in one file may be the
    // language's own in another.
    return english - translated;
}

// What the dialog shows in words: labels, buttons, field hints and tooltips.
QStringList shownTexts(const QWidget *dialog)
{
    // findChildren walks the whole tree below the dialog without asking what is visible, so texts
    // on hidden parts are judged too.
    QStringList texts;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        texts.append(label->text());
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts.append(button->text());
    // The placeholder is read and not the content, so data such as a client's name put into a
    // field is not taken for untranslated text.
    for (const QLineEdit *field : dialog->findChildren<QLineEdit *>())
        texts.append(field->placeholderText());
    // A frame's label and helper text are asked of the frame itself, because the loops above know
    // only labels, buttons and line edits.
    for (const ui::FieldFrame *field : dialog->findChildren<ui::FieldFrame *>())
        texts.append({ field->label(), field->helperText() });
    // Any widget can carry a tooltip, so this loop takes the plain QWidget type. Widgets without
    // one add empty strings.
    for (const QWidget *widget : dialog->findChildren<QWidget *>())
        texts.append(widget->toolTip());
    return texts;
}

// One row of the table the test walks. The rows leave out the last member and so get an empty
// list; a dialog with a text meant to stay English names that whole text there.
struct Opener {
    // Goes into the failure trace, which is how a failed text is led back to its dialog.
    const char *name;
    // Builds the dialog over the given page without showing it. The caller owns the result and
    // must delete it.
    testsupport::CaseCall<QDialog *(QWidget *page)> open;
    // Texts the dialog shows in English in every language, as its design says.
    QStringList fixedEnglish = {};
};

// Gives the dialogs what they need to be built without a sign-in: a container whose providers are
// replaced, and a shown main window with a root and a page inside it. The language is not set
// here, since the test puts it on the root once for each locale.
class DialogLanguages : public nettest::SharedClientTest {
protected:
    DialogLanguages()
    {
        // The overrides are in place before any dialog can read the container. The API client is
        // built on the same HTTP client, so both providers lead to the one the base fixture
        // shares.
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        // Stands in for the signed-in company, an owner's. Its id is the one the participant
        // picker is given below.
        AuthCompany company;
        company.id = u"c1"_s;
        company.userRole = u"owner"_s;
        container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany>(company));
        // The name is plain English on purpose: the test later requires the localized name to
        // differ from it.
        stage.id = u"s1"_s;
        stage.slug = u"quoted"_s;
        stage.name = u"Quoted"_s;
        // The window takes ownership of the root here, and the page below is the root's child, so
        // both are destroyed with the window and need no delete.
        window.setCentralWidget(root);
        // A child of the root and not of the window, so that a language placed on the root covers
        // it. Directly under the window, the page would lie outside the part that the language is
        // set on.
        page = new QWidget(root);
        window.resize(1280, 720);
        window.show();
    }

    /// Every dialog and sheet of the application that opens over a page.
    std::vector<Opener> openers()
    {
        // The rows outlive this call, so they copy a pointer to the fixture's container; a
        // reference to a local would dangle once the function returns. The rows must not be used
        // after the fixture is gone.
        state::Container *scope = &container;
        return {
            { "moveStage",
                [scope, this](QWidget *from) -> QDialog * {
                    // Captures the fixture as well, since the stage is read when the dialog is
                    // opened and not when the table is built. The callback ignores its argument
                    // because the test never makes the move.
                    return new MoveStageDialog(
                        *scope, MoveStageRequest { stage, u"p1"_s, {} }, [](const auto &) {}, from);
                } },
            { "confirmation",
                [](QWidget *from) -> QDialog * {
                    // The caller's own texts are single letters here, so an English phrase found
                    // in this dialog comes from the dialog itself.
                    return new ConfirmationDialogView(u"T"_s, u"M"_s, {}, from);
                } },
            { "choice",
                [](QWidget *from) -> QDialog * {
                    return new ChoiceDialog(u"T"_s, { { u"a"_s, u"A"_s } }, u"a"_s, from);
                } },
            { "shortcutsHelp",
                [](QWidget *from) -> QDialog * { return new ShortcutsHelpDialog(from); } },
            { "tabRename",
                [](QWidget *from) -> QDialog * {
                    return new WorkspaceTabRenameDialog(u"Tab"_s, from);
                } },
            { "deleteSyncedPayment",
                [](QWidget *from) -> QDialog * {
                    return new DeleteSyncedPaymentDialog(u"R$ 10,00"_s, from);
                } },
            { "bulkDeleteProgress",
                [](QWidget *from) -> QDialog * {
                    return new BulkDeleteProgressDialog(u"T"_s, 3, from);
                } },
            { "countryPicker",
                [](QWidget *from) -> QDialog * {
                    // This dialog is handed a language tag, taken from the page widget's own
                    // locale at the moment of opening, so it follows the page only if that locale
                    // was set before.
                    return new CountryPickerDialog(from->locale().bcp47Name(), u"S"_s, from);
                } },
            { "refundPayment",
                [](QWidget *from) -> QDialog * {
                    Payment payment;
                    payment.id = u"pay1"_s;
                    return new RefundPaymentDialog(payment, DisplayCurrency {}, from);
                } },
            { "paymentChoice",
                [](QWidget *from) -> QDialog * {
                    return new PaymentChoiceDialog(
                        u"T"_s, u"H"_s, { { u"payments"_s, u"A"_s, u"B"_s, {} } }, from);
                } },
            { "actionResults",
                [](QWidget *from) -> QDialog * {
                    // One result with an error status, so the dialog is built with a failure to
                    // report and not with an empty list.
                    ActionResult failed;
                    failed.type = u"send_email"_s;
                    failed.status = u"error"_s;
                    return new ActionResultsDialog({ failed }, from);
                } },
            { "companyPreview",
                [](QWidget *from) -> QDialog * {
                    return new CompanyPreviewDialog({ .name = u"Oak"_s }, from);
                } },
            { "quickClientCreate",
                [scope](QWidget *from) -> QDialog * {
                    return new QuickClientCreateDialog(*scope, { .query = u"Ana"_s }, from);
                } },
            { "recordManualDeposit",
                [scope](QWidget *from) -> QDialog * {
                    return new RecordManualDepositDialog(
                        *scope, { .quoteId = u"q1"_s, .requestedAmount = 100 }, from);
                } },
            { "clientDelete",
                [scope](QWidget *from) -> QDialog * {
                    return new ClientDeleteDialog(*scope, { u"cl1"_s }, u"Q"_s, {}, from);
                } },
            { "permissionRequest",
                [scope](QWidget *from) -> QDialog * {
                    return new PermissionDialog(*scope, u"Quotes"_s, u"crm.view_quotes"_s, from);
                } },
            { "colorForm",
                [](QWidget *from) -> QDialog * {
                    // Asked of the page inside the row, at opening, so the texts passed in belong
                    // to the locale of the current pass. The other rows that pass localizations do
                    // the same.
                    return new ColorFormDialog(AppLocalizations::of(from), u"T"_s, {}, from);
                } },
            { "unifiedColorPicker",
                [](QWidget *from) -> QDialog * {
                    return new UnifiedColorPickerDialog(
                        AppLocalizations::of(from), { .colorHex = u"#336699"_s }, from);
                } },
            { "accountPicker",
                [](QWidget *from) -> QDialog * {
                    return new AccountPickerSheet({}, AppLocalizations::of(from), from);
                } },
            { "pdfPreview",
                [](QWidget *from) -> QDialog * {
                    return new PdfPreviewDialog({}, u"quote.pdf"_s, PdfPreviewServices {}, from);
                } },
            { "windowsUpdate",
                [](QWidget *from) -> QDialog * {
                    return new WindowsUpdateDialog(
                        { .releaseTag = u"1.8.0"_s, .notes = u"N"_s }, nullptr, from);
                } },
            { "notificationPreview",
                [scope](QWidget *from) -> QDialog * {
                    return new NotificationPreviewDialog(
                        *scope, { .actionType = u"send_email"_s, .stageId = u"s1"_s }, from);
                } },
            { "emailErrorDetails",
                [](QWidget *from) -> QDialog * {
                    EmailLog log;
                    log.recipientEmail = u"ana@example.com"_s;
                    log.status = u"failed"_s;
                    return new EmailErrorDetailsDialog(log, from);
                } },
            { "participantPicker",
                [scope](QWidget *from) -> QDialog * {
                    return new ParticipantPickerSheet(
                        *scope, AppLocalizations::of(from), std::nullopt, u"c1"_s, {}, from);
                } },
            { "createTask",
                [scope](QWidget *from) -> QDialog * {
                    return new CreateTaskDialog(*scope, std::nullopt, from);
                } },
            { "reminderForm",
                [scope](QWidget *from) -> QDialog * {
                    DeadlineReminder reminder;
                    reminder.id = u"r1"_s;
                    return new ReminderFormDialog(*scope, reminder, from);
                } },
            { "textPrompt",
                [](QWidget *from) -> QDialog * {
                    return new TextPromptDialog(u"T"_s, u"L"_s, QString(), from);
                } },
            { "colorInUse",
                [](QWidget *from) -> QDialog * {
                    return new ColorInUseDialog(AppLocalizations::of(from), from);
                } },
            { "selectContractTemplate",
                [](QWidget *from) -> QDialog * {
                    return new SelectTemplateDialog(
                        { { .id = u"t1"_s, .slug = u"t"_s, .name = u"N"_s } }, from);
                } },
            { "checklistTemplate",
                [](QWidget *from) -> QDialog * {
                    ChecklistTemplates templates;
                    templates.insert(u"measure"_s, { u"Item"_s });
                    return new ChecklistTemplateDialog(templates, from);
                } },
            { "wallLength",
                [](QWidget *from) -> QDialog * { return new WallLengthDialog(120.0, from); } },
            { "layoutNote",
                [](QWidget *from) -> QDialog * {
                    return new LayoutNoteDialog(u"T"_s, QString(), from);
                } },
            { "sheetSize",
                [scope](QWidget *from) -> QDialog * { return new SheetSizeDialog(*scope, from); } },
            { "bottomSheet",
                [](QWidget *from) -> QDialog * {
                    // The sheet comes from a static function and not from a constructor, but it is
                    // returned, shown and deleted like the other rows' dialogs.
                    return AppBottomSheet::build(from, new QLabel(u"Body"_s));
                } },
        };
    }

    // Held by value, so it is destroyed with the fixture and takes the root and the page with it.
    QMainWindow window;
    // Created without a parent and handed to the window in the constructor.
    QWidget *root = new QWidget;
    QWidget *page = nullptr;
    KanbanStage stage;
};

TEST_F(DialogLanguages, EveryDialogSpeaksTheLanguageOfThePageThatOpenedIt)
{
    // Both languages run in one test on the same window, so each pass has to undo its language
    // before the next begins.
    for (const QLocale &locale : { QLocale(QLocale::Portuguese, QLocale::Brazil),
             QLocale(QLocale::Spanish, QLocale::Spain) }) {
        SCOPED_TRACE(locale.name().toStdString());
        // Placed on the root before any dialog is built, because several rows read the page's
        // language while they construct the dialog.
        auto *language = new LocalizationScope(root, locale);
        // The test's own localizations come straight from the locale and not from the page, so the
        // expected title below does not depend on the page having the right language.
        const AppLocalizations l10n(locale);
        const QSet<QString> english = englishOnlyTexts(l10n.catalogueLanguage());
        // Guards against a pass that proves nothing: with an empty set, every check for leftover
        // English below would succeed.
        ASSERT_TRUE(english.contains(u"Cancel"_s));
        for (const Opener &opener : openers()) {
            SCOPED_TRACE(opener.name);
            // Deletes the dialog at the end of each round, also when a fatal assertion leaves the
            // test early.
            std::unique_ptr<QDialog> dialog(opener.open(page));
            // Shown without a nested event loop, so the test goes on at once; exec() would wait
            // for someone to close the dialog.
            dialog->show();
            // Texts may be set by work queued while the dialog is built or shown, so that work and
            // the pending events run before anything is read.
            testsupport::runQueuedWork();
            QApplication::processEvents();
            for (const QString &text : shownTexts(dialog.get())) {
                // Whole trimmed texts are compared, not parts of them. A button still reading
                // "Cancel" fails, since the guard above made sure the set holds that word, while a
                // text of the language's own was subtracted from the set and passes.
                if (!opener.fixedEnglish.contains(text.trimmed()))
                    EXPECT_FALSE(english.contains(text.trimmed())) << text.toStdString();
            }
            // The cast gives null for the other dialogs, so only the stage dialog gets the extra
            // check of its title and a picture.
            if (auto *move = qobject_cast<MoveStageDialog *>(dialog.get())) {
                // Named as the board's column names the stage.
                auto *title = move->findChild<QLabel *>(u"moveStageTitle"_s);
                ASSERT_NE(title, nullptr);
                // The two checks work together: the title must carry the localized stage name, and
                // that name must differ from the stored "Quoted", so a title built from the raw
                // name cannot pass.
                EXPECT_EQ(title->text(), texts::moveToStage(l10n, getLocalizedName(stage, l10n)));
                EXPECT_NE(getLocalizedName(stage, l10n), stage.name);
                // One picture for each locale, such as move_stage_dialog_pt_BR.png. The result of
                // saving is not part of the test.
                dialog->grab().save(testsupport::renderFolder() + u"/move_stage_dialog_"_s
                    + locale.name() + u".png"_s);
            }
            dialog->hide();
        }
        // Takes this pass's language off the root before the next one is placed there. It comes
        // after the last dialog is gone.
        delete language;
    }
}

} // namespace dialoglanguagestest
