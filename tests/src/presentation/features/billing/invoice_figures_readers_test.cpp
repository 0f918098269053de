// Seeded invoices stored by the stand-in read back equal, to the cent, in every reader: the
// editor, the page and the PDF the program writes.

#include "../auth/screens/auth_screen_fixture.h"

#include "core/network/api_client.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"

#include "support/invoice_readers.h"
#include "support/outside_program.h"
#include "support/seeded_documents.h"
#include "support/temporary_data_folder.h"

using namespace Qt::StringLiterals;

namespace invoicefiguresreaderstest {

using authtest::Json;

// Enough invoices for lines of negative and fractional amounts, with and without tax and
// discount, few enough for a quick run; the bench reads a thousand.
constexpr int kInvoices = 12;

class InvoiceFigureReaders : public authtest::AuthScreenTest { };

TEST_F(InvoiceFigureReaders, EveryReaderShowsWhatTheLibraryGives)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    const auto client = container.read(apiClientProvider);
    testsupport::SeededDocuments documents(20260116);
    const testsupport::TemporaryDataFolder folder;
    for (int i = 0; i < kInvoices; ++i) {
        const Json sent = documents.invoice(true);
        const documentfigures::InvoiceFigures figures = testsupport::seededInvoiceFigures(sent);
        if (figures.total < 0)
            continue;
        const Json stored = testsupport::awaitTask(
            client->post(u"/invoices"_s, testsupport::withInvoiceFigures(sent, figures)))
                                .data["data"];
        const QString id = QString::fromStdString(stored["id"].get<std::string>());
        const QuotePdfBuildResult pdf = testsupport::awaitTask(buildInvoicePdf(
            container, AppLocalizations(u"en"_s), id, { .pricingMode = u"detailed"_s }));
        const QString path = folder.write(u"invoice.pdf"_s, pdf.bytes);
        const QString text
            = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }).out;
        const QStringList wrong
            = testsupport::invoiceReaderMismatches(Invoice::fromJson(stored), figures, text);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString() << '\n'
                                     << sent.dump() << '\n'
                                     << text.toStdString();
    }
}

} // namespace invoicefiguresreaderstest
