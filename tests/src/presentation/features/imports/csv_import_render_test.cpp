/*
 * Pictures the CSV import page at four moments, for three languages and two widths. A datasource
 * with fixed answers stands behind the real notifier and holds the second batch until its gate
 * object is renamed, so that the running import can be pictured without racing against it. Each
 * round opens the page afresh, picks the file, waits for the state and then for the widgets that
 * show it, and renders. The gate belongs to the round and has to be set on the source before the
 * import starts.
 */
#include "../settings/settings_screen_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "data/datasources/clients/csv_import_datasource.h"
#include "data/datasources/clients/csv_import_datasource_provider.h"
#include "presentation/features/imports/csv/csv_file_picker.h"
#include "presentation/features/imports/csv/csv_import_provider.h"

#include "support/wait.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <qcoro/qcorosignal.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace csvimportrendertest {

using testsupport::waitUntil;

/// A preview of a shop's client list, and an import whose second batch waits until the test
/// lets it go, so that each step can be pictured as it stands.
class HeldCsvSource : public CsvImportDatasource {
public:
    HeldCsvSource()
        : CsvImportDatasource(nullptr)
    { }

    QCoro::Task<CsvPreviewResult> previewCsv(PlatformFile, std::optional<QString>) override
    {
        // The name column gets no suggestion although its field is required, and the later rows
        // lack some cells, so the mapping step is pictured with gaps. The accents and the long
        // name put the layout to use.
        co_return CsvPreviewResult::fromJson(nlohmann::ordered_json::parse(R"({
            "total_rows": 350, "type": "clients",
            "headers": ["nome_do_cliente", "e_mail", "telefone", "cidade", "observacoes"],
            "original_headers": ["Nome do cliente", "E-mail", "Telefone", "Cidade", "Observações"],
            "preview": [
                {"Nome do cliente": "Peña, Marcenaria Três Irmãos", "E-mail": "contato@tresirmaos.test",
                 "Telefone": "+55 11 93456-7788", "Cidade": "São Paulo", "Observações": "Quer portas shaker em carvalho"},
                {"Nome do cliente": "José Álvarez Muñoz", "E-mail": "jose@alvarez.test",
                 "Telefone": "+34 912 345 678", "Cidade": "Córdoba"},
                {"Nome do cliente": "Zoë Ødegård", "Cidade": "Lisboa"}],
            "suggested_mapping": {"Nome do cliente": null, "E-mail": "email", "Telefone": "phone",
                                  "Cidade": "city", "Observações": "notes"},
            "target_fields": [{"key": "name", "label": "Name", "required": true},
                {"key": "email", "label": "Email"}, {"key": "phone", "label": "Phone"},
                {"key": "city", "label": "City"}, {"key": "notes", "label": "Notes"}]})"));
    }
    QCoro::Task<QList<ImportMapping>> listMappings(QString) override
    {
        // One saved template is enough for the test's wait on a non-empty template list to end.
        co_return QList<ImportMapping> { { .id = u"4"_s,
            .type = u"clients"_s,
            .name = u"Planilha da loja São João"_s,
            .mapping = {} } };
    }
    QCoro::Task<CsvImportResult> importFromJson(http::CancelToken,
        QList<CsvRawParser::Record> records, QString, CsvType, CsvJsonBatch batch) override
    {
        // Just the first batch starts at row 1 and is answered at once; the second starts at row
        // 201 and waits. Its refused rows, 214 and 287, lie in its own range of 201 to 350.
        if (batch.firstRow > 1) {
            // Resumes on the next change of the name, so the gate may be renamed only once this
            // wait has begun; an earlier change would go unnoticed.
            co_await qCoro(gate, &QObject::objectNameChanged);
            co_return CsvImportResult { 140, 6, 3,
                { u"Row 214: A name is required."_s,
                    u"Row 287: No client of the company is named so."_s },
                u"clients"_s };
        }
        // For the first 200 rows this gives 188 imported, which with the 9 and the 3 accounts for
        // the whole batch.
        co_return CsvImportResult { records.size() - 12, 9, 3, {}, u"clients"_s };
    }

    /// Renamed to let the held batch go.
    QObject *gate = nullptr;
};

using CsvImportRender = settingstest::SettingsScreenTest;

QByteArray shopClients(int rows)
{
    // The literals are broken after an escape because a hex escape takes in every hex digit that
    // follows: the "e" of "es" would become part of \xB5. The name below is quoted for the comma
    // inside it, and the phone and notes stay empty, which still makes five cells a row.
    QByteArray csv = "Nome do cliente,E-mail,Telefone,Cidade,Observa\xC3\xA7\xC3\xB5"
                     "es\r\n";
    for (int i = 1; i <= rows; ++i)
        csv += "\"Pe\xC3\xB1"
               "a, Marcenaria "
            + QByteArray::number(i) + "\",cliente" + QByteArray::number(i)
            + "@loja.test,,S\xC3\xA3o Paulo,\r\n";
    return csv;
}

// Each step of the import (the file to pick, the mapping, the import under way, the result with
// its refused rows) in every language at the wide and the narrow width, light and dark.
TEST_F(CsvImportRender, EachStepIsReadableInEveryLanguageAndWidth)
{
    iconsJudged = true;
    signInToBackend(true);
    const auto source = std::make_shared<HeldCsvSource>();
    container.overrideWithValue(
        csvImportDatasourceProvider, std::static_pointer_cast<CsvImportDatasource>(source));
    // More than the 300 rows that fit in one request, so the import has a second batch to hold:
    // 200 rows and then 150.
    const QByteArray csv = shopClients(350);
    // The picker returns the file straight away in place of a dialog.
    container.overrideWithValue(
        csvFilePickerProvider, CsvFilePicker([csv](QWidget *) -> std::optional<PlatformFile> {
            return PlatformFile {
                .name = u"clientes-loja-são-joão.csv"_s, .bytes = csv, .size = csv.size()
            };
        }));
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    for (const auto &[locale, tag] : languages) {
        for (const QSize size : { QSize(1280, 900), QSize(500, 900) }) {
            const QString suffix = QString::fromLatin1(tag) + u'-' + QString::number(size.width());
            // Made anew each round, since a rename is signalled only when the name really changes,
            // and a gate already called "open" would stay silent.
            QObject gate;
            source->gate = &gate;
            open(locationOf(routeids::csvImport), locale, size);
            ASSERT_TRUE(waitUntil(
                [this] { return window->findChild<QWidget *>(u"csvImportScreen"_s) != nullptr; }));
            render(u"csv-import-pick-"_s + suffix);

            QTest::mouseClick(find<QWidget>("csvSelectFile"), Qt::LeftButton);
            ASSERT_TRUE(waitUntil([this] {
                const CsvImportState state = container.read(csvImportProvider);
                return state.preview && !state.templates.isEmpty();
            }));
            // The state can be ready before the page has drawn it, so the card is awaited as well.
            ASSERT_TRUE(waitUntil([this] {
                auto *card = window->findChild<QWidget *>(u"csvPreviewCard"_s);
                return card && card->isVisible();
            }));
            render(u"csv-import-mapping-"_s + suffix);

            QTest::mouseClick(find<QWidget>("csvImportData"), Qt::LeftButton);
            // At 200 processed rows the first batch is answered and the second is held, so this
            // picture does not depend on timing.
            ASSERT_TRUE(waitUntil([this] {
                return container.read(csvImportProvider).importProcessedRows == 200
                    && window->findChild<QWidget *>(u"csvImportRunning"_s);
            }));
            render(u"csv-import-importing-"_s + suffix);

            // Lets the held batch return, and with it the import ends.
            source->gate->setObjectName(u"open"_s);
            ASSERT_TRUE(waitUntil([this] {
                return !container.read(csvImportProvider).isImporting
                    && window->findChild<QWidget *>(u"csvResultCard"_s);
            }));
            // The whole page, down to the result at its end.
            window->resize(size.width(), 2800);
            render(u"csv-import-result-"_s + suffix);
        }
    }
}

} // namespace csvimportrendertest
