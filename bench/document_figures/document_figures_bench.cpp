// A thousand seeded invoices and a thousand seeded quotes through every reader of their money,
// signed in as a shop's owner at the backend stand-in: each stored (paid in part for some), its
// PDF written by the program and read back with pdftotext, and its figures compared to the cent
// with the library's in its stored row, the editor, the page and the document. Prints, for each
// kind and each reader, the documents that differ, and the time per document.

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"

#include "support/invoice_readers.h"
#include "support/quote_readers.h"
#include "support/seeded_documents.h"
#include "support/wait.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kDocuments = 1000;
constexpr unsigned kSeed = 20260116;
constexpr double kInvoiceBudgetMs = 200;
constexpr double kQuoteBudgetMs = 500;
const char *const kReaders[] = { "stored", "editor", "page", "PDF" };

/// The documents read back of one kind, and the times they took.
struct Tally {
    int read = 0;
    std::map<std::string, std::vector<int>> differing;
    std::vector<double> times;

    void add(int index, const testsupport::ReadBack &back, double ms)
    {
        ++read;
        times.push_back(ms);
        if (back.wrong.isEmpty())
            return;
        std::map<std::string, bool> seen;
        for (const QString &line : back.wrong) {
            for (const char *reader : kReaders) {
                if (line.startsWith(QLatin1String(reader)))
                    seen[reader] = true;
            }
            if (line.startsWith(u"the "_s))
                seen["opening"] = true;
        }
        for (const auto &[reader, yes] : seen)
            differing[reader].push_back(index);
        std::printf("document %d (%s):\n  %s\n", index, back.sent.dump().c_str(),
            qPrintable(back.wrong.join(u"\n  "_s)));
    }

    [[nodiscard]] bool print(const char *kind) const
    {
        std::printf("%d %s read back\n", read, kind);
        for (const char *reader : kReaders) {
            const auto found = differing.find(reader);
            const std::size_t count = found == differing.end() ? 0 : found->second.size();
            std::printf("  %-7s %zu differ", reader, count);
            if (count > 0) {
                std::printf(":");
                for (const int index : found->second)
                    std::printf(" %d", index);
            }
            std::printf("\n");
        }
        if (const auto found = differing.find("opening"); found != differing.end())
            std::printf("  %zu did not open\n", found->second.size());
        return differing.empty();
    }
};

QString postedId(ApiClient &client, const QString &path, const Json &body)
{
    return QString::fromStdString(
        testsupport::awaitTask(client.post(path, body)).data["data"]["id"].dump())
        .remove(u'"');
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
    const std::shared_ptr<ApiClient> client = app.container().read(apiClientProvider);
    const QString clientId = postedId(*client, u"/clients"_s, Json { { "name", "Marta Lima" } });
    const auto open = [&app](const QString &location) -> QWidget * {
        app.drain();
        return app.open(location).isEmpty() ? nullptr : &app.window();
    };

    testsupport::SeededDocuments invoices(kSeed);
    Tally invoiceTally;
    for (int i = 0; i < kDocuments; ++i) {
        QElapsedTimer timer;
        timer.start();
        const std::optional<testsupport::ReadBack> back
            = testsupport::readInvoiceBack(app.container(), invoices, clientId, open);
        if (back)
            invoiceTally.add(i, *back, double(timer.nsecsElapsed()) / 1e6);
    }
    testsupport::SeededDocuments quotes(kSeed);
    Tally quoteTally;
    for (int i = 0; i < kDocuments; ++i) {
        // A project of its own, as a shop's quotes are: the page reads the project's others.
        const QString projectId = postedId(*client, u"/projects"_s,
            Json { { "title", "Lima kitchen" }, { "client_id", clientId.toStdString() } });
        QElapsedTimer timer;
        timer.start();
        const testsupport::ReadBack back
            = testsupport::readQuoteBack(app.container(), quotes, projectId, open);
        quoteTally.add(i, back, double(timer.nsecsElapsed()) / 1e6);
    }

    const bool invoicesEqual
        = invoiceTally.print("invoices (those of a subtotal or a total below 0 left out)");
    const bool quotesEqual = quoteTally.print("quotes");
    bench::report("one invoice stored, printed and read back by every reader",
        { bench::percentile(invoiceTally.times, 0.5), bench::percentile(invoiceTally.times, 0.95) },
        kInvoiceBudgetMs);
    bench::report("one quote stored, printed and read back by every reader",
        { bench::percentile(quoteTally.times, 0.5), bench::percentile(quoteTally.times, 0.95) },
        kQuoteBudgetMs);
    return invoicesEqual && quotesEqual ? 0 : 1;
}
