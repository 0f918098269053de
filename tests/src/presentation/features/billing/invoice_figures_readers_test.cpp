// Seeded invoices stored by the stand-in read back equal, to the cent, in every reader: the
// editor, the page and the PDF the program writes.

#include "../auth/screens/auth_screen_fixture.h"

#include "support/invoice_readers.h"
#include "support/seeded_documents.h"

using namespace Qt::StringLiterals;

namespace invoicefiguresreaderstest {

// Enough invoices for lines of negative and fractional amounts and prices of a fraction of a
// cent, with and without tax, discount and payments, few enough for a quick run; the bench reads
// a thousand.
constexpr int kInvoices = 40;

class InvoiceFigureReaders : public authtest::AuthScreenTest { };

TEST_F(InvoiceFigureReaders, EveryReaderShowsWhatTheLibraryGives)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    const QString client = postedId(u"/clients"_s, authtest::Json { { "name", "Marta Lima" } });
    testsupport::SeededDocuments documents(20260116);
    for (int i = 0; i < kInvoices; ++i) {
        const std::optional<testsupport::ReadBack> read = testsupport::readInvoiceBack(
            container, documents, client, [this](const QString &location) {
                return open(location, QLocale(QLocale::English), QSize(1280, 900)) ? window.data()
                                                                                   : nullptr;
            });
        if (read)
            EXPECT_TRUE(read->wrong.isEmpty()) << read->sent.dump() << '\n'
                                               << read->wrong.join(u'\n').toStdString();
    }
}

} // namespace invoicefiguresreaderstest
