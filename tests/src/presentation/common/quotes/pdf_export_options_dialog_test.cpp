/*
 * Opens the PDF export dialog over a real window and works it as a user would, by clicking
 * options, picking templates and saving a copy. The fixture puts a hand-moved clock into the
 * container and replaces the PDF builder with a coroutine that records the choices it was given
 * and returns bytes naming the pricing mode. An option thus goes from a click to the dialog's
 * choices, through the preview's pause into a build, and the finished document enables print and
 * share. A test that needs to see the time in between sets `hold` before opening and fires `gate`
 * to end the build.
 */
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "data/models/quotes/document_template.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/document_starter_sheet.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"

#include "state/container.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"
#include "support/when_shown.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/list_tile.h"
#include "ui/snack_bar.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace pdfexportoptionsdialogtest {

// The dialog over a window, with a build that waits for the test when `hold` is set and
// records the choices of every build.
class PdfExportOptionsDialogTest : public testing::Test {
protected:
    PdfExportOptionsDialogTest()
    {
        // Done before a dialog exists, so the dialogs find this clock in the container. They get
        // it as const, while the test keeps the one it can move.
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        window = new QWidget;
        window->resize(1280, 800);
        new LocalizationScope(window, QLocale(QLocale::English));
        window->show();
    }
    // A build still held is let go and run to its end before the window is deleted. The dialogs go
    // with the window, which is deleted here in the body and so before the container they were
    // given.
    ~PdfExportOptionsDialogTest() override
    {
        if (gate)
            gate->start(0);
        testsupport::runQueuedWork();
        delete window;
    }

    // Fills in what a test leaves out and opens the dialog without blocking. The default pricing
    // mode and the builder are replaced whatever the caller passed; the initial choices are left
    // alone. The window owns the dialog.
    PdfExportOptionsDialog *open(PdfExportDialogArgs args = {}, const char *language = nullptr)
    {
        // Over a window in another language.
        if (language) {
            // Deleting the window takes the dialogs over it along, so a language has to be asked
            // for with the first dialog of a test.
            delete window;
            window = new QWidget;
            window->resize(1280, 800);
            new LocalizationScope(window, QLocale(QString::fromLatin1(language)));
            window->show();
        }
        if (args.fileName.isEmpty())
            args.fileName = u"quote_Q-7.pdf"_s;
        args.defaultPricingMode = u"total_only"_s;
        // The choices are taken by value because they are read again after the wait, when a
        // reference could point to something gone.
        args.buildPdf = [this](PdfExportChoices choices) -> QCoro::Task<std::optional<QByteArray>> {
            built.append(choices);
            if (hold) {
                // There is one gate, for the latest held build, so a test lets each build end
                // before it brings on the next.
                gate = new QTimer;
                gate->setSingleShot(true);
                co_await qCoro(gate.data(), &QTimer::timeout);
                gate->deleteLater();
            }
            // The mode in the bytes lets a test tell from a saved file which choices it was built
            // from.
            co_return QByteArray("%PDF-") + choices.pricingMode.toLatin1();
        };
        auto *dialog = new PdfExportOptionsDialog(container, std::move(args), window);
        dialog->open();
        return dialog;
    }

    template <typename T> T *find(PdfExportOptionsDialog *dialog, const QString &name)
    {
        return dialog->findChild<T *>(name);
    }

    void passPause(PdfExportOptionsDialog *dialog)
    {
        // As long as the pause the preview waits after a change; a shorter step would leave its
        // timer active and the wait below would fail.
        clock->advance(400);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !dialog->preview()->findChild<ClockTimer *>()->isActive(); }));
        testsupport::runQueuedWork();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    state::Container container;
    QWidget *window = nullptr;
    // One entry for each build begun, so its size tells how many there were, the unfinished one
    // included.
    QList<PdfExportChoices> built;
    // Read at the start of each build, so changing it has no effect on a build already under way.
    bool hold = false;
    // Turns null when the timer is deleted, which tells the destructor that no build is waiting.
    QPointer<QTimer> gate;
};

// The first document is built at once; a new pricing mode rebuilds once after the pause, and
// choosing the mode already chosen changes nothing. Print and share wait for each document.
TEST_F(PdfExportOptionsDialogTest, AChangedOptionRebuildsOnceAndTheActionsWaitForTheDocument)
{
    // Set before open(), as the first build begins without any change.
    hold = true;
    PdfExportOptionsDialog *dialog = open();
    ASSERT_TRUE(testsupport::waitUntil([&] { return built.size() == 1; }));
    auto *print = find<ui::Button>(dialog, u"pdfExportPrint"_s);
    auto *share = find<ui::Button>(dialog, u"pdfExportShare"_s);
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(share->isEnabled());
    gate->start(0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return share->isEnabled(); }));
    EXPECT_TRUE(print->isEnabled());
    // The test names no mode of its own; "total_only" is the default that open() sets, and its
    // label says so.
    EXPECT_TRUE(find<ui::RadioButton>(dialog, u"pdfPricing_total_only"_s)->isChecked());
    EXPECT_TRUE(
        find<ui::RadioButton>(dialog, u"pdfPricing_total_only"_s)->text().endsWith(u"(Default)"_s));

    QTest::mouseClick(find<ui::RadioButton>(dialog, u"pdfPricing_detailed"_s), Qt::LeftButton);
    // The choice changes with the click itself; the pause holds back only the build.
    EXPECT_EQ(dialog->choices().pricingMode, u"detailed"_s);
    passPause(dialog);
    ASSERT_TRUE(testsupport::waitUntil([&] { return built.size() == 2; }));
    EXPECT_EQ(built.last().pricingMode, u"detailed"_s);
    // The first document no longer matches the choices, so sharing waits for the second.
    EXPECT_FALSE(share->isEnabled());
    gate->start(0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return share->isEnabled(); }));

    // Clicking the checked mode again and updating with an equal copy both leave the choices as
    // they are. An active timer would mean a build is on its way, so looking at the timer shows at
    // once that none will come.
    QTest::mouseClick(find<ui::RadioButton>(dialog, u"pdfPricing_detailed"_s), Qt::LeftButton);
    dialog->update(dialog->choices().copyWith({}));
    EXPECT_FALSE(dialog->preview()->findChild<ClockTimer *>()->isActive());
    EXPECT_EQ(built.size(), 2);
}

TEST_F(PdfExportOptionsDialogTest, WithoutAttachmentsTheOptionIsOffAndSaysSo)
{
    PdfExportDialogArgs args;
    // Asks for the option to be there at all; whether it can be used depends on `hasAttachments`,
    // which is still off.
    args.attachmentsOption = true;
    PdfExportOptionsDialog *dialog = open(args);
    EXPECT_FALSE(find<ui::Checkbox>(dialog, u"pdfExportAttachments"_s)->isEnabled());
    EXPECT_EQ(
        find<QLabel>(dialog, u"pdfExportAttachmentsNote"_s)->text(), u"No attachments added"_s);

    args.hasAttachments = true;
    args.attachmentCount = 3;
    // A second dialog over the same window; the first one was given its own copy of the arguments
    // and does not change.
    PdfExportOptionsDialog *withImages = open(args);
    EXPECT_TRUE(find<ui::Checkbox>(withImages, u"pdfExportAttachments"_s)->isEnabled());
    EXPECT_EQ(find<QLabel>(withImages, u"pdfExportAttachmentsNote"_s)->text(),
        u"3 add attached images as extra pages in the pdf"_s);
}

// A preset sets the look of the document; whom it bills and its attachments stay.
TEST_F(PdfExportOptionsDialogTest, APresetKeepsTheBillToPartyAndTheAttachments)
{
    PdfExportDialogArgs args;
    args.initialChoices.billToType = u"account"_s;
    args.initialChoices.includeAttachments = true;
    // Differs from the preset's title, so the check below shows that the title was replaced.
    args.initialChoices.documentTitle = u"Estimate"_s;
    PdfExportOptionsDialog *dialog = open(args);
    DocumentTemplate preset;
    preset.name = u"Proposal"_s;
    preset.settings.defaultPricingMode = u"per_area"_s;
    preset.settings.showSignature = true;
    preset.settings.showQuantities = false;
    preset.settings.documentTitle = u"Proposal"_s;
    dialog->applyTemplate(preset);
    const PdfExportChoices &choices = dialog->choices();
    EXPECT_EQ(choices.billToType, u"account"_s);
    EXPECT_TRUE(choices.includeAttachments);
    EXPECT_EQ(choices.pricingMode, u"per_area"_s);
    EXPECT_TRUE(choices.showSignature);
    EXPECT_FALSE(choices.showQuantities);
    EXPECT_EQ(choices.documentTitle, u"Proposal"_s);
    EXPECT_EQ(choices.look, preset.settings);
    // The controls follow the template as well, not just the choices behind them.
    EXPECT_TRUE(find<ui::RadioButton>(dialog, u"pdfPricing_per_area"_s)->isChecked());
    EXPECT_TRUE(find<ui::Checkbox>(dialog, u"pdfExportSignature"_s)->isChecked());

    // A template without a title clears the one before it, unlike copyWith(), where a missing
    // title keeps it.
    preset.settings.documentTitle.reset();
    dialog->applyTemplate(preset);
    EXPECT_FALSE(dialog->choices().documentTitle);
}

// A company without templates of its own picks a ready-made one, which sets the look as a
// stored template does; closing the sheet without a pick changes nothing.
TEST_F(PdfExportOptionsDialogTest, WithoutTemplatesAStarterTemplateIsPicked)
{
    PdfExportDialogArgs args;
    args.initialChoices.billToType = u"account"_s;
    PdfExportOptionsDialog *dialog = open(args);
    // Looked up anew at each use, since the button need not be there right after opening.
    const auto select = [&] { return find<ui::Button>(dialog, u"pdfExportSelectTemplate"_s); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return select() != nullptr; }));
    EXPECT_EQ(select()->text(), u"Select Template"_s);

    // What to do with the sheet is set before the click, because the lines after the click expect
    // the sheet to have been dealt with.
    testsupport::whenShown<DocumentStarterSheet>(
        [](DocumentStarterSheet *sheet) { sheet->reject(); });
    QTest::mouseClick(select(), Qt::LeftButton);
    // Compares all choices with those the dialog was opened with, so closing the sheet may not
    // alter a single field.
    EXPECT_EQ(dialog->choices(), args.initialChoices);

    QStringList offered;
    testsupport::whenShown<DocumentStarterSheet>([&offered](DocumentStarterSheet *sheet) {
        ui::ListTile *agreement = nullptr;
        // The tiles share one object name, so the wanted one is found by its text. Title and
        // subtitle are gathered for the checks after the sheet has closed.
        for (ui::ListTile *tile : sheet->findChildren<ui::ListTile *>(u"documentStarter"_s)) {
            offered.append(tile->text() + u" | "_s + tile->subtitle());
            if (tile->text() == u"Customer Agreement"_s)
                agreement = tile;
        }
        // Leaves the lambda before a missing tile would be clicked.
        ASSERT_NE(agreement, nullptr);
        QTest::mouseClick(agreement, Qt::LeftButton);
    });
    QTest::mouseClick(select(), Qt::LeftButton);
    EXPECT_TRUE(offered.contains(u"Standard Quote | Quote documents"_s))
        << offered.join(u"\n"_s).toStdString();
    EXPECT_TRUE(offered.contains(u"Internal (Detailed) | Internal use only"_s));
    const PdfExportChoices &choices = dialog->choices();
    // The title printed on the document is a setting of the template and not the text of its tile,
    // "Customer Agreement".
    EXPECT_EQ(choices.documentTitle, u"CUSTOMER AGREEMENT"_s);
    EXPECT_TRUE(choices.showSignature);
    EXPECT_EQ(choices.billToType, u"account"_s);
    EXPECT_TRUE(find<ui::Checkbox>(dialog, u"pdfExportSignature"_s)->isChecked());
}

// `selector` and `clientRow` say which of the two controls is expected. In no case are both there.
struct BillToCase {
    const char *name;
    bool hasAccount;
    QString clientName;
    bool selector;
    bool clientRow;
};

// The dialog fixture is already a test class, so the parameter comes in through the interface
// alone; TestWithParam would bring in a second test base.
class PdfExportBillTo : public PdfExportOptionsDialogTest,
                        public testing::WithParamInterface<BillToCase> { };

TEST_P(PdfExportBillTo, OffersTheAccountOnlyWhenThereIsOne)
{
    const BillToCase &c = GetParam();
    PdfExportDialogArgs args;
    args.billToOption = true;
    args.hasAccount = c.hasAccount;
    args.clientName = c.clientName;
    args.accountName = u"Oak Builders"_s;
    PdfExportOptionsDialog *dialog = open(args);
    // Looks for the control itself and not for its visibility: one that is not offered must not
    // exist, even hidden.
    EXPECT_EQ(find<ui::SegmentedButton>(dialog, u"pdfExportBillTo"_s) != nullptr, c.selector);
    EXPECT_EQ(find<QLabel>(dialog, u"pdfExportBillToClient"_s) != nullptr, c.clientRow);
    if (c.selector) {
        find<ui::SegmentedButton>(dialog, u"pdfExportBillTo"_s)->setSelected({ 1 });
        // Sent by hand, so the choice is checked without relying on setSelected() to announce the
        // change. Index 1 is the account.
        emit find<ui::SegmentedButton>(dialog, u"pdfExportBillTo"_s)->selectionChanged({ 1 });
        EXPECT_EQ(dialog->choices().billToType, u"account"_s);
    }
}

// With an account there is a choice between two parties. With just a client there is nothing to
// choose, so the name stands in a row. With neither, both controls are missing.
INSTANTIATE_TEST_SUITE_P(Cases, PdfExportBillTo,
    testing::Values(BillToCase { "account", true, u"Ann"_s, true, false },
        BillToCase { "clientOnly", false, u"Ann"_s, false, true },
        BillToCase { "nobody", false, u""_s, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Sharing saves a copy under the document's name, with no folder taken from it.
TEST_F(PdfExportOptionsDialogTest, ShareSavesACopyUnderAPlainFileName)
{
    testsupport::TemporaryDataFolder folder;
    PdfExportDialogArgs args;
    // The slash would make "quote_.." a folder. It is replaced by an underscore and the dots stay,
    // which gives "quote_.._Q-7.pdf".
    args.fileName = u"quote_../Q-7.pdf"_s;
    PdfExportOptionsDialog *dialog = open(args);
    QString offered;
    const QString target = folder.path() + u"/copy.pdf"_s;
    // Takes the place of asking the user: it receives the suggested name and answers with the path
    // to write to.
    dialog->setSaveLocation([&](QWidget *, const QString &name) {
        offered = name;
        return target;
    });
    auto *share = find<ui::Button>(dialog, u"pdfExportShare"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return share->isEnabled(); }));
    QTest::mouseClick(share, Qt::LeftButton);
    EXPECT_EQ(offered, u"quote_.._Q-7.pdf"_s);
    // Read right after the click, so the copy has to be written before the click returns.
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // "total_only" is the mode the document was built with, so the copy holds the document from
    // the preview.
    EXPECT_EQ(copy.readAll(), QByteArray("%PDF-total_only"));
    EXPECT_TRUE(dialog->isVisible());
}

// A copy that cannot be written where the user chose says so in the user's language, and the
// dialog stays for another try.
TEST_F(PdfExportOptionsDialogTest, AFailedSaveSaysSoInTheUsersLanguage)
{
    testsupport::TemporaryDataFolder folder;
    PdfExportOptionsDialog *dialog = open({}, "pt_BR");
    // A folder stands where the file would go.
    dialog->setSaveLocation([&](QWidget *, const QString &) { return folder.path(); });
    auto *share = find<ui::Button>(dialog, u"pdfExportShare"_s);
    // The build itself succeeds here, so the message below can come only from the failed write.
    ASSERT_TRUE(testsupport::waitUntil([&] { return share->isEnabled(); }));
    QTest::mouseClick(share, Qt::LeftButton);
    // The message is looked for on the dialog, where the user is, and waited for because it need
    // not be there as soon as the click returns.
    ASSERT_TRUE(testsupport::waitUntil([&] { return ui::SnackBar::current(dialog) != nullptr; }));
    EXPECT_EQ(ui::SnackBar::current(dialog)->message(),
        u"Não foi possível salvar o PDF ali. Escolha outra pasta e tente novamente."_s);
    EXPECT_TRUE(dialog->isVisible());
}

} // namespace pdfexportoptionsdialogtest
