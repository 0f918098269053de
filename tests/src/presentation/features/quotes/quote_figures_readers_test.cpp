// Seeded quotes stored by the stand-in read back equal, to the cent, in every reader: the stored
// row, the quote editor, the quote page and the PDF the program writes.

#include "../auth/screens/auth_screen_fixture.h"

#include "support/quote_readers.h"
#include "support/seeded_documents.h"

using namespace Qt::StringLiterals;

namespace quotefiguresreaderstest {

// Enough quotes for line and general discounts on the tax or not, refusing lines, taxes by
// category, typed and percentage deposits paid in part or whole and 2 to 24 instalments, few
// enough for a quick run; the bench reads a thousand.
constexpr int kQuotes = 24;

class QuoteFigureReaders : public authtest::AuthScreenTest { };

TEST_F(QuoteFigureReaders, EveryReaderShowsWhatTheLibraryGives)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    const QString client = postedId(u"/clients"_s, authtest::Json { { "name", "Ann Lee" } });
    const QString project = postedId(u"/projects"_s,
        authtest::Json { { "title", "Lee kitchen" }, { "client_id", client.toStdString() } });
    testsupport::SeededDocuments documents(20260116);
    for (int i = 0; i < kQuotes; ++i) {
        const testsupport::ReadBack read = testsupport::readQuoteBack(
            container, documents, project, [this](const QString &location) {
                return open(location, QLocale(QLocale::English), QSize(1280, 900)) ? window.data()
                                                                                   : nullptr;
            });
        EXPECT_TRUE(read.wrong.isEmpty()) << read.sent.dump() << '\n'
                                          << read.wrong.join(u'\n').toStdString();
    }
}

} // namespace quotefiguresreaderstest
