#include "../settings/settings_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_overlay.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/features/imports/csv/csv_file_picker.h"
#include "presentation/features/imports/csv/csv_import_provider.h"
#include "presentation/features/imports/csv/csv_import_screen.h"

#include "support/csv_file_cases.h"
#include "support/outside_program.h"
#include "support/python_csv.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "ui/buttons/button.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace csvimportscreentest {

using settingstest::Json;
using testsupport::waitUntil;

/// The CSV import page through the application's route table, against the backend stand-in,
/// with the file the user picks written by Python's csv module.
class CsvImportScreenTest : public settingstest::SettingsScreenTest {
protected:
    CsvImportScreenTest()
    {
        // `picked` is read when the button is clicked and not now, so a test can change the file
        // between two imports. Left empty, it acts like a dialog closed without a choice.
        container.overrideWithValue(csvFilePickerProvider,
            CsvFilePicker([this](QWidget *) -> std::optional<PlatformFile> { return picked; }));
    }

    /// A client list of `rows` rows as Python writes it: commas, quotes and line breaks in
    /// cells, accents.
    PlatformFile pythonCsv(const QString &name, int rows, int first = 0)
    {
        const QString path = folder.path() + u'/' + name;
        // The script gets the path, the number of rows and the first index as its arguments 1 to
        // 3. With 3 rows from 5000 it writes clients 5000 to 5002, whose addresses do not meet
        // those of a file numbered from 0. Every index divisible by 3 gets a note with quotes and
        // a line break, so one record spans two lines.
        const testsupport::ProgramRun run = testsupport::runProgram(u"/usr/bin/python3"_s,
            { u"-c"_s,
                u"import csv,sys\n"
                u"w=csv.writer(open(sys.argv[1],'w',newline='',encoding='utf-8'))\n"
                u"w.writerow(['Nome do cliente','E-mail','Telefone','Cidade','Observações'])\n"
                u"for i in range(int(sys.argv[3]),int(sys.argv[3])+int(sys.argv[2])):\n"
                u"  w.writerow([f'Peña, Marcenaria {i}',f'cliente{i}@loja.test',"
                u"f'+55 11 9{i:04d}-{i:04d}','São Paulo',"
                u"'Quer \"shaker\"\\nem carvalho' if i%3==0 else ''])\n"_s,
                path, QString::number(rows), QString::number(first) });
        // EXPECT is used here because a fatal assertion cannot stand in a function that returns a
        // value.
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        return { .name = name, .bytes = bytes, .size = bytes.size() };
    }

    // Waits for a visible widget of that name, and passes over hidden ones, since an old card can
    // still exist beside its replacement. A null return has already failed the test but does not
    // stop it.
    template <typename T> T *shown(const QString &name)
    {
        T *found = nullptr;
        waitUntil([&] {
            for (T *each : window->findChildren<T *>(name)) {
                if (each->isVisible()) {
                    found = each;
                    return true;
                }
            }
            return false;
        });
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Looks at this moment without waiting. To show that something is gone, first wait for the
    // change that removes it.
    bool anyShown(const QString &name) const
    {
        const auto widgets = window->findChildren<QWidget *>(name);
        return std::any_of(
            widgets.begin(), widgets.end(), [](QWidget *each) { return each->isVisible(); });
    }

    // Clicks `widget` once it is enabled, scrolled into view first as the user would: a click
    // lands on what stands at its place in the window.
    void click(QWidget *widget)
    {
        // The assertions here leave this helper alone; the calling test goes on with its next
        // line.
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(waitUntil([widget] { return widget->isEnabled(); }));
        // Goes through all the ancestors, so nested scroll areas each bring the widget into view.
        for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
            if (auto *scroll = qobject_cast<QScrollArea *>(up))
                scroll->ensureWidgetVisible(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    /// Picks the entry standing for `value` in the dropdown with the mouse.
    void chooseIn(const QString &dropdown, const QVariant &value)
    {
        auto *field = shown<AppDropdownField>(dropdown);
        ASSERT_NE(field, nullptr);
        field->showPopup();
        ASSERT_TRUE(waitUntil([field] { return field->overlay() != nullptr; }));
        QListWidget *list = field->overlay()->list();
        // A copy in the order of the list's rows, so index i names the same entry in both. It
        // stays valid when the click closes the overlay.
        const QList<DropdownItem> items = field->overlay()->filteredItems();
        for (qsizetype i = 0; i < items.size(); ++i) {
            // The item's rectangle is in the coordinates of the viewport, so the click goes to the
            // viewport and not to the list.
            if (items.at(i).value == value)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(int(i))).center());
        }
        // A choice closes the overlay. A value that is not on offer is never clicked, so the
        // overlay stays open and this wait fails.
        ASSERT_TRUE(waitUntil([field] { return field->overlay() == nullptr; }));
        // The choice makes the mapping card again: what is clicked next is the new card's.
        testsupport::settleLayouts();
    }

    /// Types `text` into the template name prompt that `open` shows, and saves it.
    static void answerPrompt(const std::function<void()> &open, const QString &text)
    {
        // Scheduled before `open` runs, because a modal prompt can hold that call until it is
        // closed; the timer then fires inside the prompt's own event loop.
        QTimer::singleShot(0, [text] { answerWhenShown(text); });
        open();
    }

    Json companyRecords(const QString &collection)
    {
        // Asks for at most 100 records, so a larger collection has to be counted by the total in
        // "meta" and not by the length of "data".
        return testsupport::awaitTask(
            container.read(apiClientProvider)
                ->get(
                    u"/"_s + collection, { { u"per_page"_s, u"100"_s } }, http::RequestOptions {}))
            .data;
    }

    // A file of `rows` clients previewed at 1280x720, its name column mapped by hand, and the
    // page scrolled to its bottom, where "Import data" stands; the page's scroll area, or none
    // when the page does not scroll.
    QScrollArea *previewScrolledToImport(const QString &name, int rows)
    {
        signInToBackend(true);
        picked = pythonCsv(name, rows);
        open(locationOf(routeids::csvImport), QLocale(QLocale::English), QSize(1280, 720));
        click(shown<QWidget>(u"csvSelectFile"_s));
        if (!waitUntil([this] {
                const CsvImportState state = container.read(csvImportProvider);
                return state.preview && !state.isLoading;
            }))
            return nullptr;
        // The header "Nome do cliente" gets no suggestion, so the column is mapped by hand before
        // the import.
        chooseIn(u"csvColumnTarget0"_s, u"name"_s);
        // Waits for the notifier to hold the choice, not merely for the dropdown to close.
        if (!waitUntil([this] {
                return csvmapping::keyOf(
                           container.read(csvImportProvider).mapping, u"Nome do cliente"_s)
                    == u"name"_s;
            }))
            return nullptr;
        // Climbs from the button to the nearest scroll area around it, which is the one that moves
        // the page.
        auto *button = shown<QWidget>(u"csvImportData"_s);
        QScrollArea *scroll = nullptr;
        for (QWidget *up = button ? button->parentWidget() : nullptr; up && !scroll;
             up = up->parentWidget())
            scroll = qobject_cast<QScrollArea *>(up);
        // A maximum above 0 means that the content is taller than the window; it can still be 0
        // until the layout is done.
        if (!scroll || !waitUntil([scroll] { return scroll->verticalScrollBar()->maximum() > 0; }))
            return nullptr;
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        return scroll;
    }

    std::optional<PlatformFile> picked;
    testsupport::TemporaryDataFolder folder;

private:
    static void answerWhenShown(const QString &text)
    {
        // Until the prompt is the active modal widget the cast gives null, and the function calls
        // itself again 10 ms later. Another kind of dialog is not answered.
        auto *dialog = qobject_cast<TextPromptDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, [text] { answerWhenShown(text); });
            return;
        }
        dialog->setText(text);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    }
};

TEST_F(CsvImportScreenTest, TwoThousandClientsComeInWithASavedMappingAndGoAgainByAnUndo)
{
    signInToBackend(true);
    // Numbered from 5000 so that these three clients stay distinct from clients 0 to 1999 of the
    // second file and survive its undo.
    picked = pythonCsv(u"primeiros.csv"_s, 3, 5000);
    open(locationOf(routeids::csvImport), QLocale(QLocale::English), QSize(1280, 900));

    // The first import: the name column is not recognised, so the user maps it and saves the
    // mapping as a template.
    click(shown<QWidget>(u"csvSelectFile"_s));
    ASSERT_NE(shown<QWidget>(u"csvPreviewCard"_s), nullptr);
    EXPECT_EQ(shown<QLabel>(u"csvDetectedType"_s)->text(), u"Detected type: Clients"_s);
    EXPECT_TRUE(shown<AppDropdownField>(u"csvColumnTarget0"_s)->value().isNull());
    chooseIn(u"csvColumnTarget0"_s, u"name"_s);
    ASSERT_TRUE(waitUntil([this] {
        return csvmapping::keyOf(container.read(csvImportProvider).mapping, u"Nome do cliente"_s)
            == u"name"_s;
    }));
    answerPrompt([this] { click(shown<QWidget>(u"csvSaveTemplate"_s)); }, u"Planilha da loja"_s);
    ASSERT_NE(shown<AppDropdownField>(u"csvMappingTemplates"_s), nullptr)
        << "the saved template is offered";
    click(shown<QWidget>(u"csvImportData"_s));
    ASSERT_NE(shown<QWidget>(u"csvResultCard"_s), nullptr);
    EXPECT_EQ(shown<QLabel>(u"csvImportedCount"_s)->text(), u"3"_s);

    // The next import: a file of 2,000 rows, mapped by choosing the template.
    click(shown<QWidget>(u"csvImportAnother"_s));
    // The page has to let go of the first file before the next is picked, or the waits below could
    // be met by its leftovers.
    ASSERT_TRUE(waitUntil([this] { return !container.read(csvImportProvider).selectedFile; }));
    picked = pythonCsv(u"clientes-2000.csv"_s, 2000);
    click(shown<QWidget>(u"csvSelectFile"_s));
    ASSERT_NE(shown<QWidget>(u"csvPreviewCard"_s), nullptr);
    // The row count tells the new preview from the former one, which had 3 rows.
    ASSERT_TRUE(waitUntil([this] {
        const CsvImportState state = container.read(csvImportProvider);
        return state.preview && state.preview->totalRows == 2000;
    }));
    // Compares the first digit alone, so the check does not depend on how the count is grouped.
    EXPECT_TRUE(shown<QAbstractButton>(u"csvPreviewCount"_s)->text().startsWith(u"2"_s));
    // The mapping of the first import is not carried over by itself; it comes back through the
    // template.
    EXPECT_TRUE(shown<AppDropdownField>(u"csvColumnTarget0"_s)->value().isNull());
    // Templates are listed by position, so the first one is the value 0, wrapped as the qsizetype
    // that the comparison expects.
    chooseIn(u"csvMappingTemplates"_s, QVariant::fromValue(qsizetype { 0 }));
    // Choosing a template rebuilds the card, so every column widget of that name is looked at and
    // a visible one with the new value is awaited.
    ASSERT_TRUE(waitUntil([this] {
        for (auto *column : window->findChildren<AppDropdownField *>(u"csvColumnTarget0"_s)) {
            if (column->isVisible() && column->value() == QVariant(u"name"_s))
                return true;
        }
        return false;
    }));
    click(shown<QWidget>(u"csvImportData"_s));
    // The 2,000 rows take ten requests of 200, hence the longer limit.
    ASSERT_TRUE(waitUntil([this] { return !container.read(csvImportProvider).isImporting; },
        std::chrono::minutes(2)));
    ASSERT_NE(shown<QWidget>(u"csvResultCard"_s), nullptr);
    EXPECT_EQ(shown<QLabel>(u"csvImportedCount"_s)->text(), u"2000"_s);
    EXPECT_NE(shown<QWidget>(u"csvGoToClients"_s), nullptr);

    const Json clients = companyRecords(u"clients"_s);
    // The 3 clients of the first import and the 2,000 of this one. The page of records holds 100
    // at most, so the total is preferred and the length is the fallback.
    EXPECT_EQ(clients["meta"].value("total", clients["data"].size()), 2003);
    const Json batches = companyRecords(u"import-batches"_s)["data"];
    int bigImports = 0;
    for (const Json &batch : batches) {
        // A batch without a label gives null here, which is unequal to the file name and is passed
        // over.
        if (batch.value("label", Json()) == "clientes-2000.csv") {
            ++bigImports;
            EXPECT_EQ(batch["summary"]["created"], 2000);
            EXPECT_EQ(batch["source"], "csv");
        }
    }
    // The ten requests have to be joined into a single entry, or the undo below would take back
    // just a part of the file.
    EXPECT_EQ(bigImports, 1) << "one entry of the history for the whole file";

    // The whole file is undone from the history, reached from the import page.
    const auto bigBatch = std::find_if(batches.begin(), batches.end(),
        [](const Json &batch) { return batch.value("label", Json()) == "clientes-2000.csv"; });
    ASSERT_NE(bigBatch, batches.end());
    const Json &batchId = (*bigBatch)["id"];
    // The id may be a string or a number. Dumping a string would put quotes around it, and the
    // widget's name built from it would not match.
    const QString id
        = QString::fromStdString(batchId.is_string() ? batchId.get<std::string>() : batchId.dump());
    click(shown<QWidget>(u"csvImportHistory"_s));
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::importHistory); }));
    confirm([&] { click(shown<QWidget>(u"importBatchUndo_"_s + id)); }, true);
    ASSERT_NE(shown<QWidget>(u"importBatchUndone_"_s + id), nullptr);
    EXPECT_FALSE(anyShown(u"importBatchUndo_"_s + id));
    const Json left = companyRecords(u"clients"_s);
    // The undo takes 2,000 away from 2,003, so the clients of the first file remain.
    EXPECT_EQ(left["meta"].value("total", left["data"].size()), 3);
    for (const Json &batch : companyRecords(u"import-batches"_s)["data"]) {
        if (batch["id"] == (*bigBatch)["id"])
            EXPECT_EQ(batch["status"], "reverted");
    }
}

TEST_F(CsvImportScreenTest, AQuotesImportWithRefusedRowsListsThemAndOffersNoClients)
{
    signInToBackend(true);
    // The first total is quoted because its decimal comma would otherwise split the cell. The
    // second is a word where an amount belongs, so that row is the one refused.
    const QByteArray csv = "T\xC3\xADtulo,Total\r\nCozinha,\"12.450,50\"\r\nCloset,muito\r\n";
    picked = PlatformFile { .name = u"orcamentos.csv"_s, .bytes = csv, .size = csv.size() };
    open(locationOf(routeids::csvImport), QLocale(QLocale::English), QSize(1280, 900));
    click(shown<QWidget>(u"csvSelectFile"_s));
    ASSERT_NE(shown<QWidget>(u"csvPreviewCard"_s), nullptr);
    click(shown<QWidget>(u"csvType_quotes"_s));
    // Changing the type brings a new preview. Both are checked, since the selected type can change
    // while the preview of the old type is still there.
    ASSERT_TRUE(waitUntil([this] {
        const CsvImportState state = container.read(csvImportProvider);
        return state.selectedType == CsvType::quotes && state.preview
            && state.preview->type == u"quotes"_s;
    }));
    EXPECT_FALSE(anyShown(u"csvDedupeStrategy"_s)) << "no duplicates choice for quotes";
    chooseIn(u"csvColumnTarget0"_s, u"title"_s);
    click(shown<QWidget>(u"csvImportData"_s));
    ASSERT_NE(shown<QWidget>(u"csvResultCard"_s), nullptr);
    EXPECT_EQ(shown<QLabel>(u"csvImportedCount"_s)->text(), u"1"_s);
    EXPECT_EQ(shown<QLabel>(u"csvErrorsCount"_s)->text(), u"1"_s);
    EXPECT_FALSE(anyShown(u"csvGoToClients"_s));
    EXPECT_FALSE(anyShown(u"csvClientsHint"_s));
    const Json quotes = companyRecords(u"quotes"_s)["data"];
    ASSERT_EQ(quotes.size(), 1);
    // The stored amount shows that "12.450,50" was read with the dot as grouping and the comma as
    // the decimal mark.
    EXPECT_DOUBLE_EQ(quotes[0]["total"].get<double>(), 12450.50);
}

TEST_F(CsvImportScreenTest, TheFieldsAreNamedInTheUsersLanguageAndARefusedTemplateIsShown)
{
    signInToBackend(true);
    picked = pythonCsv(u"clientes.csv"_s, 3);
    open(locationOf(routeids::csvImport), QLocale(QLocale::Portuguese, QLocale::Brazil),
        QSize(1280, 900));
    click(shown<QWidget>(u"csvSelectFile"_s));
    ASSERT_NE(shown<QWidget>(u"csvPreviewCard"_s), nullptr);
    QStringList offered;
    for (const DropdownItem &item : shown<AppDropdownField>(u"csvColumnTarget0"_s)->items())
        offered.append(item.text);
    // The star marks a required field: the name carries it, while the phone and the city are
    // offered without it.
    EXPECT_TRUE(offered.contains(u"\u2605 Nome"_s)) << offered.join(u", ").toStdString();
    EXPECT_TRUE(offered.contains(u"Telefone"_s)) << offered.join(u", ").toStdString();
    EXPECT_TRUE(offered.contains(u"Cidade"_s)) << offered.join(u", ").toStdString();

    // The stand-in keeps template names to 255 characters.
    chooseIn(u"csvColumnTarget0"_s, u"name"_s);
    answerPrompt([this] { click(shown<QWidget>(u"csvSaveTemplate"_s)); }, QString(300, u'x'));
    EXPECT_TRUE(waitUntil([this] { return !notice().isEmpty(); }));
    EXPECT_FALSE(anyShown(u"csvMappingTemplates"_s)) << "nothing was saved";
    // The refusal costs the user nothing: the column mapped by hand is still mapped.
    EXPECT_EQ(csvmapping::keyOf(container.read(csvImportProvider).mapping, u"Nome do cliente"_s),
        u"name"_s);
}

TEST_F(CsvImportScreenTest, TheChosenTemplateIsSavedWhereTheUserSays)
{
    signInToBackend(true);
    const QString saved = folder.filePath(u"modelo de clientes.csv"_s);
    QString suggested;
    container.overrideWithValue(fileCopiesFolderProvider, folder.filePath(u"copies"_s));
    // Notes the name it is offered and answers with a fixed path of another name, so the
    // suggestion and the place of saving are checked apart from each other.
    container.overrideWithValue(fileSaveChooserProvider,
        FileDownloadHelper::SaveLocationChooser([&](const QString &name) -> std::optional<QString> {
            suggested = name;
            return saved;
        }));
    open(locationOf(routeids::csvImport), QLocale(QLocale::English), QSize(1280, 900));
    choose([this] { click(shown<QWidget>(u"csvDownloadTemplate"_s)); },
        csvtype::value(CsvType::clients));
    // The file is written some time after the choice, so its presence is awaited before it is
    // read.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved); }));
    EXPECT_EQ(suggested, u"torvanel-clients-template.csv"_s);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readLine().startsWith("name")) << "the header row of the clients' fields";
}

// Two columns chosen for one field: the later one says which column fills it already, and the
// import waits until one of them is changed, so that neither is dropped without a word.
TEST_F(CsvImportScreenTest, TwoColumnsForOneFieldAreRefusedAtTheMapping)
{
    signInToBackend(true);
    picked = pythonCsv(u"clientes.csv"_s, 3);
    open(locationOf(routeids::csvImport), QLocale(QLocale::English), QSize(1280, 900));
    click(shown<QWidget>(u"csvSelectFile"_s));
    ASSERT_NE(shown<QWidget>(u"csvPreviewCard"_s), nullptr);
    // Columns count from 0 as the file has them: 2 is "Telefone" and 4 is "Observações". Both end
    // up on the phone field.
    chooseIn(u"csvColumnTarget2"_s, u"phone"_s);
    chooseIn(u"csvColumnTarget4"_s, u"phone"_s);
    auto *clash = shown<QLabel>(u"csvColumnClash4"_s);
    ASSERT_NE(clash, nullptr);
    // The later column names the earlier one in its message, and the earlier column, checked next,
    // shows no message of its own.
    EXPECT_TRUE(clash->text().contains(u"\u201cTelefone\u201d"_s)) << clash->text().toStdString();
    EXPECT_FALSE(anyShown(u"csvColumnClash2"_s));
    EXPECT_FALSE(shown<QWidget>(u"csvImportData"_s)->isEnabled());

    chooseIn(u"csvColumnTarget4"_s, u"notes"_s);
    // The message goes once column 4 has a field of its own, and the button is usable again.
    ASSERT_TRUE(waitUntil([this] { return !anyShown(u"csvColumnClash4"_s); }));
    EXPECT_TRUE(shown<QWidget>(u"csvImportData"_s)->isEnabled());
}

// "Import data" pressed at the bottom of a long page: the page stays where the user is, the
// progress with its Cancel stands below the button and takes the focus, and so does the result.
TEST_F(CsvImportScreenTest, TheProgressAndTheResultStandWhereImportWasPressed)
{
    QScrollArea *scroll = previewScrolledToImport(u"clientes-2000.csv"_s, 2000);
    ASSERT_NE(scroll, nullptr) << "the button lies below the first screen";
    auto *button = shown<QWidget>(u"csvImportData"_s);
    // Taken at the bottom of the page before the import adds its cards; the later positions are
    // measured against it.
    const int at = scroll->verticalScrollBar()->value();
    // Both positions are taken within the scrolled content, so the answer is the same wherever the
    // page is scrolled.
    const auto below = [scroll, button](QWidget *card) {
        return card->mapTo(scroll->widget(), QPoint()).y()
            > button->mapTo(scroll->widget(), QPoint()).y();
    };
    // Relative to the viewport this time, so scrolling matters. An overlap is enough, because a
    // card may be taller than the space left for it.
    const auto inView = [scroll](QWidget *widget) {
        const QRect seen = scroll->viewport()->rect();
        const QRect place(widget->mapTo(scroll->viewport(), QPoint()), widget->size());
        return seen.intersects(place);
    };

    click(button);
    QWidget *progress = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *each : window->findChildren<QWidget *>(u"csvProgressCard"_s))
            if (each->isVisible() && QApplication::focusWidget()
                && QApplication::focusWidget()->objectName() == u"csvCancelImport"_s)
                progress = each;
        // Also ends when the import is over, so a progress card that never took the focus fails at
        // the next assertion and not by running out of time.
        return progress || !container.read(csvImportProvider).isImporting;
    }));
    ASSERT_NE(progress, nullptr) << "the Cancel of the progress holds the focus";
    EXPECT_TRUE(below(progress));
    EXPECT_TRUE(inView(progress));
    // The page may move further down to bring the card below the button into view, but not back
    // up.
    EXPECT_GE(scroll->verticalScrollBar()->value(), at) << "the page stays where the user is";

    ASSERT_TRUE(waitUntil([this] { return !container.read(csvImportProvider).isImporting; },
        std::chrono::minutes(2)));
    QWidget *result = shown<QWidget>(u"csvResultCard"_s);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(waitUntil([&] {
        // The focus has to be on a widget inside the card, since a widget does not count as its
        // own ancestor.
        return QApplication::focusWidget() && result->isAncestorOf(QApplication::focusWidget());
    })) << "the result holds the focus";
    EXPECT_TRUE(below(result));
    EXPECT_TRUE(inView(result));
    EXPECT_GE(scroll->verticalScrollBar()->value(), at);
}

// A file of many batches, imported from the bottom of the page at 1280x720: after every batch
// the page stands where the user pressed "Import data", with the progress and its Cancel in
// view, and the picture shows it several batches in.
TEST_F(CsvImportScreenTest, TheProgressStaysInViewThroughEveryBatch)
{
    QScrollArea *scroll = previewScrolledToImport(u"clientes-4000.csv"_s, 4000);
    ASSERT_NE(scroll, nullptr);
    const int at = scroll->verticalScrollBar()->value();

    click(shown<QWidget>(u"csvImportData"_s));
    // Lower than any real count, so the first look, with 0 rows processed, already counts as a
    // change.
    qint64 seen = -1;
    int batches = 0;
    bool pictured = false;
    while (container.read(csvImportProvider).isImporting) {
        // Each turn waits for a new count or for the end of the import, so the minute is a limit
        // for one step and not for the whole file.
        ASSERT_TRUE(waitUntil(
            [&] {
                const CsvImportState state = container.read(csvImportProvider);
                return !state.isImporting || state.importProcessedRows != seen;
            },
            std::chrono::minutes(1)));
        testsupport::settleLayouts();
        // Settling the layouts can let further batches arrive, or the end of the import, so the
        // state is read again before the progress card is looked for.
        const CsvImportState state = container.read(csvImportProvider);
        if (!state.isImporting)
            break;
        seen = state.importProcessedRows;
        QWidget *progress = shown<QWidget>(u"csvProgressCard"_s);
        ASSERT_NE(progress, nullptr);
        auto *cancel = progress->findChild<QWidget *>(u"csvCancelImport"_s);
        ASSERT_NE(cancel, nullptr);
        const QRect place(cancel->mapTo(scroll->viewport(), QPoint()), cancel->size());
        // Stricter than an overlap: the whole of the Cancel has to be inside the viewport, so that
        // it can be clicked at any time.
        EXPECT_TRUE(scroll->viewport()->rect().contains(place))
            << "the Cancel is in view after " << seen << " rows";
        EXPECT_GE(scroll->verticalScrollBar()->value(), at) << "after " << seen << " rows";
        // The turn at 0 rows shows the progress before an answer has come and is not counted as a
        // batch.
        if (seen > 0)
            ++batches;
        // With batches of 200 this is the first look at 600 rows or more. The flag keeps it to one
        // picture.
        if (!pictured && seen >= 3 * CsvImportNotifier::kBatchSize) {
            pictured = true;
            render(u"csv-import-batches-en-1280"_s);
        }
    }
    EXPECT_TRUE(pictured) << "the import was pictured several batches in";
    // A lower bound and not the full twenty, because several batches may be answered between two
    // looks.
    EXPECT_GE(batches, 3);
    ASSERT_NE(shown<QWidget>(u"csvResultCard"_s), nullptr);
    EXPECT_EQ(shown<QLabel>(u"csvImportedCount"_s)->text(), u"4000"_s);
}

TEST_F(CsvImportScreenTest, OnlyTheFirstDroppedCsvIsPreviewedAndOtherKindsAreIgnored)
{
    signInToBackend(true);
    open(locationOf(routeids::csvImport), QLocale(QLocale::English), QSize(1280, 900));
    auto *screen = window->findChild<CsvImportScreen *>();
    ASSERT_NE(screen, nullptr);
    // Handed to the page directly, without a drag. A name that does not end in .csv leaves the
    // state without a file.
    screen->dropped({ DroppedFile { u"clientes.xlsx"_s, "PK\x03\x04" } });
    EXPECT_FALSE(container.read(csvImportProvider).selectedFile);
    // The ending is matched without regard to case, and of two CSV files the first in the list is
    // taken, with its name kept as written.
    screen->dropped({ DroppedFile { u"Primeiro.CSV"_s, "Nome\nAna\n" },
        DroppedFile { u"segundo.csv"_s, "Nome\nJo\n" } });
    ASSERT_NE(shown<QWidget>(u"csvPreviewCard"_s), nullptr);
    EXPECT_EQ(container.read(csvImportProvider).selectedFile->name, u"Primeiro.CSV"_s);
    EXPECT_EQ(container.read(csvImportProvider).preview->totalRows, 1);
}

struct ShopFileCase {
    testsupport::CsvFileCase file;
    /// A client the company has before the import: "Maria Silva, m1@x.test".
    bool namesake;
};

/// The files a shop's spreadsheets write, imported through the page against the stand-in: the
/// clients that result are the rows Python's csv module reads from the same file, cell for cell.
class CsvImportShopFiles : public CsvImportScreenTest,
                           public testing::WithParamInterface<ShopFileCase> {
protected:
    // Gives the path and the size but no bytes, so the page has to read the file from disk, where
    // `pythonCsv` hands the content over.
    PlatformFile written(const testsupport::CsvFileCase &c)
    {
        const QString path = folder.path() + u'/' + QString::fromLatin1(c.name) + u".csv"_s;
        EXPECT_TRUE(testsupport::writeCsvFile(c, path));
        return { .name = QFileInfo(path).fileName(), .path = path, .size = QFileInfo(path).size() };
    }

    /// The data rows as Python's csv module reads them, each a map of header to cell.
    static Json pythonRows(const PlatformFile &file, const testsupport::CsvFileCase &c)
    {
        // Reads with the case's own encoding and separator, which the importer is not told and has
        // to find out. The path must be set, as `written` does.
        const testsupport::ProgramRun run
            = testsupport::readPythonCsv(*file.path, c.encoding, c.separator, true);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return Json::parse(run.out.toStdString());
    }
};

TEST_P(CsvImportShopFiles, EveryRowBecomesTheClientPythonReads)
{
    const ShopFileCase &c = GetParam();
    signInToBackend(true);
    // Stored before the import, under the same name but with another address than the row in the
    // file.
    if (c.namesake)
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->post(u"/clients"_s,
                                       Json { { "name", "Maria Silva" }, { "email", "m1@x.test" },
                                           { "city", "Porto" } }));
    picked = written(c.file);
    const Json expected = pythonRows(*picked, c.file);
    // With no expected rows the loop at the end would check nothing and still pass.
    ASSERT_FALSE(expected.empty());
    open(locationOf(routeids::csvImport), QLocale(QLocale::English), QSize(1280, 900));
    click(shown<QWidget>(u"csvSelectFile"_s));
    ASSERT_NE(shown<QWidget>(u"csvPreviewCard"_s), nullptr);
    ASSERT_TRUE(waitUntil([this] {
        const CsvImportState state = container.read(csvImportProvider);
        return state.preview && !state.isLoading;
    }));
    // Counts records and not lines: a cell with a line break inside it does not add to the total.
    EXPECT_EQ(container.read(csvImportProvider).preview->totalRows, qint64(expected.size()));
    // No column is mapped by hand here: the headers "Nome", "E-mail", "Cidade" and "Observações"
    // have to be recognised.
    click(shown<QWidget>(u"csvImportData"_s));
    ASSERT_NE(shown<QWidget>(u"csvResultCard"_s), nullptr);
    EXPECT_EQ(shown<QLabel>(u"csvImportedCount"_s)->text(), QString::number(expected.size()));
    EXPECT_FALSE(anyShown(u"csvErrors"_s));
    EXPECT_EQ(anyShown(u"csvDuplicates"_s), c.namesake);

    const Json clients = companyRecords(u"clients"_s)["data"];
    // The namesake stays a client of its own beside the imported one, so that case ends with 2
    // clients from a file of 1 row.
    ASSERT_EQ(clients.size(), expected.size() + (c.namesake ? 1 : 0)) << clients.dump();
    // Python keeps a blank that follows a closing quote, so `"Ana Reis" ,` is read with the blank
    // at its end. The expected cell is trimmed to match the stored client, and a cell that is not
    // a string counts as empty.
    const auto trimmed = [](const Json &cell) {
        return QString::fromStdString(cell.is_string() ? cell.get<std::string>() : std::string())
            .trimmed()
            .toStdString();
    };
    for (const Json &row : expected) {
        // Clients are matched by address, which is unique within each file, so the order in which
        // the backend lists them does not matter.
        const auto found = std::find_if(clients.begin(), clients.end(), [&](const Json &client) {
            return client.value("email", Json()) == trimmed(row["E-mail"]);
        });
        ASSERT_NE(found, clients.end()) << row.dump();
        EXPECT_EQ((*found)["name"], trimmed(row["Nome"])) << row.dump();
        // A client without the key is taken to have an empty value, which is what an empty cell
        // gives on the expected side.
        EXPECT_EQ(found->value("city", Json("")), trimmed(row["Cidade"])) << row.dump();
        EXPECT_EQ(found->value("notes", Json("")), trimmed(row["Observações"])) << row.dump();
    }
}

// Cells with a comma, quotes and accents. All these characters exist in Windows-1252 too, so the
// same rows can be written in every encoding listed below.
const char *const kShopClients
    = "w.writerow(['Nome','E-mail','Cidade','Observações'])\n"
      "w.writerow(['Souza, Ana','ana@loja.test','São Paulo','Quer \"shaker\" em carvalho'])\n"
      "w.writerow(['Peña Muñoz','jose@loja.test','Málaga',''])\n"
      "w.writerow(['Zoë Ødegård','zoe@loja.test','Köln','Tür 36”, 2 Stück'])\n";

// A case gives either Python statements that write the file or its raw bytes, with null for the
// statements. The raw ones hold what a writer would not produce. In `36" sink` the quote is part
// of an unquoted cell; taken as an opening quote it would swallow the lines after it. In
// recordsAcrossLines the blank line between the records makes no client, so two rows are expected.
// In afterAClosingQuote the cell `"36"" sink" and drawers` becomes `36" sink and drawers`.
INSTANTIATE_TEST_SUITE_P(Files, CsvImportShopFiles,
    testing::Values(ShopFileCase { { "utf8", kShopClients, {}, "utf-8", ',' }, false },
        ShopFileCase { { "utf8WithBom", kShopClients, {}, "utf-8-sig", ',' }, false },
        ShopFileCase { { "utf16Tabs", kShopClients, {}, "utf-16", '\t' }, false },
        ShopFileCase { { "windows1252", kShopClients, {}, "cp1252", ',' }, false },
        ShopFileCase { { "semicolons", kShopClients, {}, "utf-8", ';' }, false },
        ShopFileCase {
            { "inchMarkInAnUnquotedCell", nullptr,
                "Nome,E-mail,Cidade,Observa\xC3\xA7\xC3\xB5"
                "es\nAna,ana@loja.test,Porto,Wants 36\" sink\nJo,jo@loja.test,Lisboa,12\" drawers\n"
                "Bia,bia@loja.test,Faro,plain\n",
                "utf-8", ',' },
            false },
        ShopFileCase { { "recordsAcrossLines", nullptr,
                           "Nome,E-mail,Cidade,Observa\xC3\xA7\xC3\xB5"
                           "es\r\nAna,ana@loja.test,Porto,\"first line\r\nsecond, line\"\r\n\r\n"
                           "Jo,jo@loja.test,Lisboa,\"ends\nhere\"\r\n",
                           "utf-8", ',' },
            false },
        // Typed by hand: a blank after a closing quote, and text after one.
        ShopFileCase { { "afterAClosingQuote", nullptr,
                           "Nome,E-mail,Cidade,Observa\xC3\xA7\xC3\xB5"
                           "es\n\"Ana Reis\" ,ana.reis@x.test,Lisbon,first\n"
                           "\"Bia Lopes\",bia.lopes@x.test,Porto,\"second\"  \n"
                           "Caio,caio@x.test,Faro,\"36\"\" sink\" and drawers\n",
                           "utf-8", ',' },
            false },
        ShopFileCase {
            { "sameNameStranger",
                "w.writerow(['Nome','E-mail','Cidade','Observações'])\n"
                "w.writerow(['Maria Silva','m2@x.test','Braga','not the one in Porto'])\n",
                {}, "utf-8", ',' },
            true }),
    [](const auto &info) { return std::string(info.param.file.name); });

} // namespace csvimportscreentest
