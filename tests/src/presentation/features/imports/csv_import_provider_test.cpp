/*
 * Drives the CSV import notifier against a fake datasource and checks the state it leaves behind:
 * counts, result, error and refusal. A test hands over a file, awaits its preview, which fills in
 * the type and the mapping, and then awaits the import. The fake records what it was sent and can
 * cancel, fail or call back at a chosen batch, so that both sides of the same import can be
 * compared. The fixture overrides the datasource provider before it asks the container for the
 * notifier.
 */
#include "presentation/features/imports/csv/csv_import_provider.h"

#include "data/datasources/clients/csv_import_datasource.h"
#include "data/datasources/clients/csv_import_datasource_provider.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "http/failure.h"
#include "http/response.h"
#include "state/container.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QFileInfo>

#include <numeric>

using namespace Qt::StringLiterals;

namespace csvimportprovidertest {

/// Answers every JSON batch at once with one import per record, and cancels the import the
/// way the user would while the batch numbered `cancelAt` is on its way. A request whose token
/// is cancelled while it is on its way is cut off, as the HTTP client cuts it.
class FakeCsvSource : public CsvImportDatasource {
public:
    FakeCsvSource()
        : CsvImportDatasource(nullptr)
    { }

    QCoro::Task<CsvPreviewResult> previewCsv(PlatformFile, std::optional<QString>) override
    {
        // Counted before a set failure is thrown, so zero means that no preview was asked for at
        // all.
        ++previews;
        if (previewFailure)
            throw *previewFailure;
        co_return preview;
    }
    QCoro::Task<QList<ImportMapping>> listMappings(QString) override
    {
        co_return QList<ImportMapping> {};
    }
    QCoro::Task<CsvImportResult> importClients(PlatformFile, QString, CsvMapping) override
    {
        ++uploads;
        co_return CsvImportResult { 0, 0, 0, {}, u"clients"_s };
    }
    QCoro::Task<CsvImportResult> importFromJson(http::CancelToken cancel,
        QList<CsvRawParser::Record> sent, QString strategy, CsvType, CsvJsonBatch batch) override
    {
        // Runs before the batch is recorded: inside the hook `batchSizes` holds the earlier
        // batches, and the one on its way has the number `batchSizes.size() + 1`.
        if (beforeEachBatch)
            beforeEachBatch();
        // A batch cut off here is not recorded. If a cancel during the third batch also cancelled
        // its token, `batchSizes` would stop at 2, which is how the in-flight tests notice it.
        if (cancel.isCancelled())
            throw http::Failure(http::FailureKind::Cancelled, u"cancelled"_s, {});
        batchSizes.append(sent.size());
        firstRows.append(batch.firstRow);
        rows.append(batch.rows);
        records.append(sent);
        strategies.append(strategy);
        // The batch has just been appended, so batches count from 1 and the default of 0 matches
        // none. A batch that is cancelled or failed here is still recorded, though it returns no
        // result.
        if (batchSizes.size() == cancelAt) {
            cancel.cancel(u"Import cancelled by user"_s);
            throw http::Failure(http::FailureKind::Cancelled, u"cancelled"_s, {});
        }
        // The failure carries a response, since the notifier words its error from the status code.
        if (batchSizes.size() == failAt) {
            http::Response response;
            response.statusCode = 500;
            throw http::Failure(http::FailureKind::BadResponse, u"bad"_s, {}, response);
        }
        co_return CsvImportResult { sent.size(), 0, 0, {}, u"clients"_s };
    }

    // The same preview answers any file, with a total of 1 row. The totals the tests expect, such
    // as 1000, therefore have to come from the file itself and not from here.
    CsvPreviewResult preview { .totalRows = 1,
        .headers = { u"Nome"_s },
        .type = u"customers"_s,
        .suggestedMapping = { { u"Nome"_s, u"name"_s } } };
    std::optional<http::Failure> previewFailure;
    std::function<void()> beforeEachBatch;
    int cancelAt = 0;
    int failAt = 0;
    int uploads = 0;
    int previews = 0;
    QList<QList<qint64>> rows;
    QList<QList<CsvRawParser::Record>> records;
    QList<qsizetype> batchSizes;
    QList<qint64> firstRows;
    QStringList strategies;
};

// Data row i stands in row i + 1 of the spreadsheet, after the header, and `namesCsv(0)` is a
// header with no data. The accent is written as UTF-8 bytes so that decoding is exercised too.
QByteArray namesCsv(int rows)
{
    QByteArray csv = "Nome\r\n";
    for (int i = 1; i <= rows; ++i)
        csv += "Cliente Jos\xC3\xA9 " + QByteArray::number(i) + "\r\n";
    return csv;
}

class CsvImportFlow : public testing::Test {
protected:
    CsvImportFlow()
    {
        // The override stands before the notifier is asked for, so the notifier finds the fake.
        // The cast gives the pointer the base type that the provider holds.
        container.overrideWithValue(
            csvImportDatasourceProvider, std::static_pointer_cast<CsvImportDatasource>(source));
        notifier = container.notifier(csvImportProvider);
    }

    // Leaves the notifier ready to import, because the preview supplies the type and the suggested
    // mapping. The content is given as bytes, so no file on disk is involved.
    void choose(int rows)
    {
        notifier->setFile({ .name = u"clientes.csv"_s, .bytes = namesCsv(rows) });
        testsupport::awaitTask(notifier->previewFile());
    }

    // A snapshot by value: it does not follow later changes, so it has to be read again after each
    // step that is awaited.
    CsvImportState state() { return container.read(csvImportProvider); }

    std::shared_ptr<FakeCsvSource> source = std::make_shared<FakeCsvSource>();
    state::Container container;
    std::shared_ptr<CsvImportNotifier> notifier;
};

struct BatchCase {
    const char *name;
    int rows;
    QList<qsizetype> batches;
};

class CsvImportBatches : public CsvImportFlow, public testing::WithParamInterface<BatchCase> { };

TEST_P(CsvImportBatches, SendsUpTo300InOneRequestAndMoreIn200s)
{
    choose(GetParam().rows);
    // The preview calls the type "customers", which has to be taken as the clients type for the
    // import to go ahead.
    EXPECT_EQ(state().selectedType, CsvType::clients) << "customers are clients";
    testsupport::awaitTask(notifier->importFile());
    EXPECT_EQ(source->batchSizes, GetParam().batches);
    const CsvImportState done = state();
    EXPECT_FALSE(done.isImporting);
    EXPECT_EQ(done.result->imported, GetParam().rows);
    EXPECT_EQ(done.importProcessedRows, GetParam().rows);
    EXPECT_EQ(done.importTotalRows, GetParam().rows);
}

// The sizes 300 and 301 stand on either side of the limit. 300 rows go in one request, while 301
// are cut into 200 and 101, and 1000 into five batches of 200.
INSTANTIATE_TEST_SUITE_P(Sizes, CsvImportBatches,
    testing::Values(BatchCase { "one", 1, { 1 } }, BatchCase { "threeHundred", 300, { 300 } },
        BatchCase { "threeHundredAndOne", 301, { 200, 101 } },
        BatchCase { "thousand", 1000, { 200, 200, 200, 200, 200 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CsvImportFlow, TheBatchesNumberTheirRowsAndShowTheCountAfterEach)
{
    choose(301);
    QList<qint64> processed;
    // The hook looks at the state before its batch is answered, so it sees 0 ahead of the first
    // batch and 200 ahead of the second. The total is already known at both moments.
    source->beforeEachBatch = [this, &processed] {
        processed.append(state().importProcessedRows);
        EXPECT_EQ(state().importTotalRows, 301);
    };
    testsupport::awaitTask(notifier->importFile());
    // First rows count the data rows from 1, without the header: the second batch begins at 1 +
    // 200.
    EXPECT_EQ(source->firstRows, (QList<qint64> { 1, 201 }));
    EXPECT_EQ(processed, (QList<qint64> { 0, 200 })) << "the count after the first batch";
    EXPECT_EQ(state().result->imported, 301);
}

TEST_F(CsvImportFlow, CancellingTheThirdOfFiveBatchesKeepsTheFirstTwo)
{
    choose(1000);
    source->cancelAt = 3;
    testsupport::awaitTask(notifier->importFile());
    const CsvImportState done = state();
    EXPECT_TRUE(done.importWasCancelled);
    // Two answered batches of 200 make 400. The third was recorded by the fake but thrown as
    // cancelled, so it adds nothing, while the total stays at 1000 to show how far the import
    // came.
    EXPECT_EQ(done.result->imported, 400);
    EXPECT_EQ(done.importProcessedRows, 400);
    EXPECT_EQ(done.importTotalRows, 1000);
    EXPECT_EQ(source->batchSizes.size(), 3);
}

TEST_F(CsvImportFlow, CancellingASingleRequestClearsTheCounts)
{
    choose(20);
    source->cancelAt = 1;
    testsupport::awaitTask(notifier->importFile());
    const CsvImportState done = state();
    EXPECT_TRUE(done.importWasCancelled);
    // With no batch answered there is nothing to keep: the result is present but empty, and both
    // counts go back to 0, unlike a cancel between batches, which keeps the total.
    EXPECT_EQ(done.result, CsvImportResult {});
    EXPECT_EQ(done.importProcessedRows, 0);
    EXPECT_EQ(done.importTotalRows, 0);
}

struct CancelCase {
    const char *name;
    int rows;
    /// The batch on its way when the user presses Cancel.
    int cancelDuring;
    // Rows stored by the end, with the batch on its way included: a cancel during the third batch
    // of 200 gives 600.
    qint64 stored;
};

class CsvImportCancelInFlight : public CsvImportFlow,
                                public testing::WithParamInterface<CancelCase> { };

// The backend stores a batch it was sent whether or not its answer is read: the result is what
// it stored, the batch on its way included, and nothing is sent after it.
TEST_P(CsvImportCancelInFlight, CountsTheBatchOnItsWay)
{
    const CancelCase &c = GetParam();
    choose(c.rows);
    source->beforeEachBatch = [this, &c] {
        // One is added because the hook runs before its batch is recorded: with two batches
        // recorded, the third is on its way.
        if (source->batchSizes.size() + 1 == c.cancelDuring)
            notifier->cancelImport();
    };
    testsupport::awaitTask(notifier->importFile());
    const CsvImportState done = state();
    EXPECT_TRUE(done.importWasCancelled);
    EXPECT_EQ(source->batchSizes.size(), c.cancelDuring);
    EXPECT_EQ(done.result->imported, c.stored);
    EXPECT_EQ(done.importProcessedRows, c.stored);
    EXPECT_EQ(done.importTotalRows, c.rows);
}

// Cancelling during the fifth of five batches still stores all 1000 rows, yet the import is
// reported as cancelled. A single request of 20 rows counts in full as well, since its answer is
// awaited.
INSTANTIATE_TEST_SUITE_P(Imports, CsvImportCancelInFlight,
    testing::Values(CancelCase { "thirdOfFiveBatches", 1000, 3, 600 },
        CancelCase { "lastBatch", 1000, 5, 1000 }, CancelCase { "singleRequest", 20, 1, 20 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CsvImportFlow, AFailedLaterBatchKeepsTheEarlierResultAndTellsTheStatus)
{
    choose(500);
    source->failAt = 2;
    testsupport::awaitTask(notifier->importFile());
    const CsvImportState done = state();
    EXPECT_EQ(done.error, u"Import failed (HTTP 500)"_s);
    // The 500 rows divide into 200, 200 and 100. The second batch fails, so 200 remain, and a
    // third that was sent regardless would have raised this to 300. The total is cleared, unlike
    // after a cancel.
    EXPECT_EQ(done.result->imported, 200);
    EXPECT_EQ(done.importTotalRows, 0);
    EXPECT_FALSE(done.isLoading);
}

// A shop's list of 50,000 clients, chosen by its path: read a batch at a time off the window's
// thread, every row sent once with its row in the spreadsheet.
TEST_F(CsvImportFlow, FiftyThousandRowsAreReadABatchAtATimeAndNumberedAsTheSpreadsheetIs)
{
    // Has to outlive the import: the file is handed over by path and is read again while the
    // batches are sent.
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(u"clientes.csv"_s, namesCsv(50000));
    notifier->setFile({ .name = u"clientes.csv"_s, .path = path, .size = QFileInfo(path).size() });
    testsupport::awaitTask(notifier->previewFile());
    ASSERT_TRUE(state().preview);
    testsupport::awaitTask(notifier->importFile());
    // 50,000 rows at 200 a batch.
    EXPECT_EQ(source->batchSizes.size(), 250);
    EXPECT_EQ(
        std::accumulate(source->batchSizes.begin(), source->batchSizes.end(), qsizetype(0)), 50000);
    // The last batch starts at data row 249 * 200 + 1 = 49801, and the header moves it one row
    // down.
    EXPECT_EQ(source->rows.last().first(), 49802) << "the header is the spreadsheet's row 1";
    // Records are keyed by the target field "name" and no longer by the column header "Nome".
    EXPECT_EQ(source->records.last().last(),
        (CsvRawParser::Record { { u"name"_s, u"Cliente José 50000"_s } }));
    EXPECT_EQ(state().result->imported, 50000);
    EXPECT_EQ(state().importProcessedRows, 50000);
}

TEST_F(CsvImportFlow, ACancelWhileTheFileIsReadSendsNothing)
{
    choose(5000);
    // The task starts running when it is called and returns here at its first suspension. It is
    // not awaited yet, so the cancel below arrives before any batch can go out.
    QCoro::Task<> importing = notifier->importFile();
    ASSERT_TRUE(state().isImporting) << "the file is read off the window's thread";
    notifier->cancelImport();
    testsupport::awaitTask(std::move(importing));
    EXPECT_TRUE(state().importWasCancelled);
    EXPECT_FALSE(state().isImporting);
    EXPECT_TRUE(source->batchSizes.isEmpty());
}

struct RefusedCase {
    const char *name;
    PlatformFile file;
    // For an unclosed quote the number is the line where the quote opens, 3 in the case below; the
    // other kinds leave it at 0.
    CsvFileRefusal refusal;
};

class CsvImportRefusedFiles : public CsvImportFlow,
                              public testing::WithParamInterface<RefusedCase> { };

// What cannot be read is refused before its preview is asked for, never read as replacement
// characters.
TEST_P(CsvImportRefusedFiles, IsRefusedBeforeThePreview)
{
    notifier->setFile(GetParam().file);
    testsupport::awaitTask(notifier->previewFile());
    EXPECT_EQ(state().refusal, GetParam().refusal);
    EXPECT_FALSE(state().isLoading);
    EXPECT_EQ(source->previews, 0);
}

// The first file states a size but has neither bytes nor a path to read. The second is a single
// byte over the limit.
INSTANTIATE_TEST_SUITE_P(Files, CsvImportRefusedFiles,
    testing::Values(RefusedCase { "noData", { .name = u"a.csv"_s, .size = 10 },
                        { CsvFileRefusal::Kind::NoData, 0, {} } },
        RefusedCase { "tooLarge",
            { .name = u"big.csv"_s, .bytes = QByteArray(CsvFileReader::kLargestFile + 1, 'a') },
            { CsvFileRefusal::Kind::TooLarge, 0, {} } },
        RefusedCase { "quoteNeverClosed",
            { .name = u"a.csv"_s, .bytes = QByteArray("Nome\nAna\n\"Jo\nBia\n") },
            { CsvFileRefusal::Kind::UnclosedQuote, 3, {} } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CsvImportFlow, RowsWhoseCellsDoNotFitTheHeaderAreLeftOutAndListed)
{
    notifier->setFile({ .name = u"a.csv"_s,
        .bytes = QByteArray("Nome,Cidade\nAna,Porto\nJo\nBia,Faro,extra\nLu,Braga,\n") });
    testsupport::awaitTask(notifier->previewFile());
    testsupport::awaitTask(notifier->importFile());
    // The header is row 1, so "Jo" is row 3 with 1 cell of 2, and "Bia,Faro,extra" is row 4 with 3
    // of 2. Row 5, "Lu,Braga,", also has a third cell, but an empty one, and is accepted.
    EXPECT_EQ(source->rows, (QList<QList<qint64>> { { 2, 5 } }));
    EXPECT_EQ(state().unfitRows,
        (QList<CsvUnfitRow> { { 3, CsvRawParser::Fit::FewerCells, 1, 2 },
            { 4, CsvRawParser::Fit::MoreCells, 3, 2 } }));
    EXPECT_EQ(state().result->imported, 2);
}

TEST_F(CsvImportFlow, AHeaderAloneIsUploadedAsAFile)
{
    choose(0);
    testsupport::awaitTask(notifier->importFile());
    // Without data rows there is no batch to make, so the file itself goes through the upload
    // call.
    EXPECT_EQ(source->uploads, 1);
    EXPECT_TRUE(source->batchSizes.isEmpty());
}

TEST_F(CsvImportFlow, APreviewFailureTellsTheBackendsMessageOrTheStatus)
{
    http::Response withMessage;
    withMessage.statusCode = 422;
    withMessage.data = nlohmann::ordered_json { { "message", "  Attach the CSV file.  " } };
    source->previewFailure
        = http::Failure(http::FailureKind::BadResponse, u"bad"_s, {}, withMessage);
    choose(3);
    // The backend's message wins over the status and is trimmed. The second failure below has no
    // message, so the text falls back to the status.
    EXPECT_EQ(state().error, u"Attach the CSV file."_s);
    EXPECT_FALSE(state().preview);

    http::Response empty;
    empty.statusCode = 500;
    source->previewFailure = http::Failure(http::FailureKind::BadResponse, u"bad"_s, {}, empty);
    choose(3);
    EXPECT_EQ(state().error, u"Failed to parse CSV (HTTP 500)"_s);
}

TEST_F(CsvImportFlow, WithoutAFileOrATypeNothingIsSent)
{
    // The missing file is reported ahead of the missing type. The file set next is not previewed,
    // so no type has been filled in.
    testsupport::awaitTask(notifier->importFile());
    EXPECT_EQ(state().error, u"No file selected"_s);
    notifier->setFile({ .name = u"a.csv"_s, .bytes = namesCsv(2) });
    testsupport::awaitTask(notifier->importFile());
    EXPECT_EQ(state().error, u"Please select import type"_s);
    EXPECT_TRUE(source->batchSizes.isEmpty());
}

TEST_F(CsvImportFlow, ATemplateReplacesTheMappingAndItsStrategyWhenItHasOne)
{
    choose(2);
    notifier->setDedupeStrategy(u"overwrite"_s);
    notifier->applyTemplate({ .id = u"1"_s,
        .type = u"clients"_s,
        .name = u"Loja"_s,
        .mapping = { { u"Nome"_s, std::nullopt } } });
    // This template has no strategy, so the user's choice stands, while its mapping, with the
    // column assigned to no field, takes the place of the suggested one.
    EXPECT_EQ(state().dedupeStrategy, u"overwrite"_s);
    EXPECT_EQ(state().mapping, (CsvMapping { { u"Nome"_s, std::nullopt } }));
    notifier->applyTemplate({ .id = u"2"_s,
        .type = u"clients"_s,
        .name = u"Loja"_s,
        .mapping = {},
        .dedupeStrategy = u"skip"_s });
    EXPECT_EQ(state().dedupeStrategy, u"skip"_s);
    // An empty mapping replaces the former one too; the two are not merged.
    EXPECT_TRUE(state().mapping.isEmpty());
}

} // namespace csvimportprovidertest
