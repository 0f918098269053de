// A thousand seeded invoices through every reader of their money, signed in as a shop's owner
// at the backend stand-in: each stored, its PDF written by the program and read back with
// pdftotext, and its figures compared to the cent with the library's in the editor, the page's
// summary and the document. Prints every reader that differs and the time per document.

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_inputs.h"
#include "presentation/features/billing/invoice_page/invoice_pdf_document.h"

#include "support/invoice_readers.h"
#include "support/seeded_documents.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <qcorotask.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kInvoices = 1000;
constexpr unsigned kSeed = 20260116;
constexpr double kBudgetMs = 100;

QString pdfText(const QString &path)
{
    QProcess reader;
    reader.start(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s });
    reader.waitForFinished(-1);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    SignedInWindow app(shop, u"/invoices"_s, QSize(1280, 900));
    if (!app.signedIn()) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"invoice.pdf"_s);
    testsupport::SeededDocuments documents(kSeed);
    std::vector<double> times;
    int read = 0;
    int differing = 0;
    for (int i = 0; i < kInvoices; ++i) {
        const Json sent = documents.invoice(true);
        const documentfigures::InvoiceFigures figures = testsupport::seededInvoiceFigures(sent);
        if (figures.total < 0)
            continue;
        QElapsedTimer timer;
        timer.start();
        const Json stored = shop.call(
            "POST", "/api/v1/invoices", testsupport::withInvoiceFigures(sent, figures))["data"];
        const QString id = QString::fromStdString(stored.value("id", std::string()));
        const QuotePdfBuildResult pdf = QCoro::waitFor(buildInvoicePdf(
            app.container(), AppLocalizations(u"en"_s), id, { .pricingMode = u"detailed"_s }));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(pdf.bytes) != pdf.bytes.size()) {
            std::fprintf(stderr, "the PDF could not be written to %s\n", qPrintable(path));
            return 1;
        }
        file.close();
        const QStringList wrong = testsupport::invoiceReaderMismatches(
            Invoice::fromJson(stored), figures, pdfText(path));
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        ++read;
        if (!wrong.isEmpty()) {
            ++differing;
            std::printf("invoice %d (%s):\n  %s\n", i, sent.dump().c_str(),
                qPrintable(wrong.join(u"\n  "_s)));
        }
    }
    std::printf(
        "%d invoices read back, %d with a reader that differs from the library\n", read, differing);
    bench::report("one invoice stored, printed and read back by every reader",
        { bench::percentile(times, 0.5), bench::percentile(times, 0.95) }, kBudgetMs);
    return differing == 0 ? 0 : 1;
}
