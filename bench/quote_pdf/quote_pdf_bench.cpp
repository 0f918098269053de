// Prints the median and 95th percentile of twenty writes of a 200-line quote document (a logo,
// twenty areas, two attached pictures) with its page count, and the same document drawn again by
// reportlab (reportlab_redraw.py, the same operators, faces and pictures): both writers' bytes and
// median times, our share of each, and what qpdf and pdffonts make of both files. Then twenty
// recomputations of the editor's totals over 200 lines, the time from 2,000 quotes to the first
// painted frame of the quotes list by project, and each frame's time while it scrolls to the
// bottom. Meant for a Release build. Given a folder, both documents are left there.

#include "core/constants/localization_constants.h"
#include "core/utils/pdf_fonts.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/quotes/pdf/quote_pdf_document.h"
#include "presentation/features/quotes/quote_form/quote_editor_state.h"
#include "presentation/features/quotes/quote_list/quote_project_group_list.h"

#include "bench_timing.h"
#include "pdf_readers.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfDocument>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kLines = 200;
constexpr int kRuns = 20;
constexpr int kListedQuotes = 2000;
constexpr int kQuotesPerProject = 4;
// Pixels the scroll bar moves for one measured frame.
constexpr int kScrollStep = 120;

// Paints a plain picture with a white ellipse 20 pixels inside its edges, then encodes it as PNG
// and hands over the bytes, so the document's pictures start from encoded files instead of raw
// pixels.
PdfImage picture(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawEllipse(image.rect().adjusted(20, 20, -20, -20));
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return pdfImageFromBytes(png);
}

// A large kitchen job as a shop writes it: twenty rooms of ten lines, each line described in
// full (door style, box, hardware, finish, installation notes), the cabinets discounted.
QuotePdfInputs twoHundredLines()
{
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (int i = 0; i < kLines; ++i) {
        // The same pattern of amounts repeats by index: line index 20 has quantity 7 at 40 + 7 * 5
        // = 75, which makes 525.
        const double qty = 1 + i % 7;
        const double price = 40 + i % 13 * 5;
        const std::string area = "Room " + std::to_string(i / 10 + 1);
        nlohmann::ordered_json line { { "type", i % 5 == 0 ? "installation" : "material" },
            { "name",
                area + " - Line " + std::to_string(i + 1)
                    + ": maple base cabinet, shaker door in a five-piece frame with a flat "
                      "centre panel, brushed nickel pulls on 128 mm centres, 3/4 in plywood box "
                      "with a matching interior, dovetail drawer in solid birch, full-extension "
                      "soft-close slides, satin lacquer finish in two coats, scribed to the wall "
                      "and shimmed level on site, toe kick and filler strips included" },
            { "qty", qty }, { "unit_price", price }, { "total", qty * price }, { "unit", "ea" },
            { "area_name", area } };
        // One line in five is an installation and stays at full price, so 160 of the 200 carry a
        // 5% discount. The line's total is written before the discount: index 1 has 2 at 45 and a
        // total of 90.
        if (i % 5 != 0) {
            line["discount_type"] = "percentage";
            line["discount_value"] = 5;
        }
        items.push_back(line);
    }
    // The scope, exclusions and schedule the shop writes under the lines, two pages of them.
    std::string notes;
    for (int i = 1; i <= 60; ++i)
        notes += std::to_string(i)
            + ". Work in this room follows the approved drawing; changes after approval are "
              "quoted apart, and site conditions found on opening the walls are billed at cost "
              "with the client's written consent before any work goes on.\n";
    QuotePdfInputs inputs;
    // The quote goes through the same JSON reading as a record from the backend, so the document
    // is built from parsed lines and not from hand-filled fields.
    inputs.quote = Quote::fromJson(
        { { "id", "q1" }, { "company_id", "c1" }, { "project_id", "p1" }, { "number", "Q-2000" },
            { "currency", "USD" }, { "line_items", items }, { "notes", notes } });
    inputs.pricingMode = u"detailed"_s;
    inputs.logo = picture(240, 240, QColor(0x58, 0x6F, 0x7D));
    // One picture is wide and one is tall, so both orientations have to be placed on a page.
    inputs.attachments = { { u"Site photo"_s, picture(1600, 1200, QColor(0x4A, 0x7C, 0x59)) },
        { u"Wall sketch"_s, picture(1200, 1600, QColor(0x8D, 0x6E, 0x63)) } };
    return inputs;
}

// Fills the editor's state with quantities and prices as text, the form its fields hold. The quote
// discount, the tax rate on each line and the deposit give each part of the totals something to
// work on.
QuoteEditorState twoHundredEditorLines()
{
    QuoteEditorState state;
    state.currency = u"USD"_s;
    state.discountType = u"percentage"_s;
    state.discountValueText = u"5"_s;
    state.depositRequired = true;
    for (int i = 0; i < kLines; ++i) {
        QuoteEditorLine line;
        line.typeText = i % 5 == 0 ? u"installation"_s : u"material"_s;
        line.nameText = u"Line %1"_s.arg(i + 1);
        line.qtyText = QString::number(1 + i % 7);
        line.unitPriceText = QString::number(40 + i % 13 * 5);
        line.taxRate = 8.25;
        state.lineItems.append(line);
    }
    return state;
}

// The company's quotes as the list receives them: four of a project, each project a client's.
QList<Quote> twoThousandQuotes()
{
    const char *statuses[] = { "draft", "sent", "accepted", "rejected" };
    QList<Quote> quotes;
    for (int i = 0; i < kListedQuotes; ++i) {
        // Integer division puts quotes 0 to 3 in project 0 and quotes 1996 to 1999 in project 499.
        // As the statuses also repeat every four quotes, each project holds one quote of each
        // status; changing either cycle alone would end that.
        const int project = i / kQuotesPerProject;
        const std::string id = std::to_string(project);
        quotes.append(Quote::fromJson({ { "id", std::to_string(i + 1) }, { "company_id", "c1" },
            { "project_id", id }, { "number", "Q-" + std::to_string(10000 + i) },
            { "status", statuses[i % 4] }, { "currency", "USD" }, { "total", 1000 + i * 7.5 },
            { "created_at", "2026-03-05T10:00:00Z" }, { "valid_until", "2026-04-05" },
            { "project",
                { { "id", id }, { "company_id", "c1" }, { "title", "Kitchen " + id },
                    { "address", std::to_string(100 + project) + " Main St" },
                    { "client",
                        { { "id", id }, { "company_id", "c1" },
                            { "name", "Client " + id } } } } } }));
    }
    return quotes;
}

// Measures the list without a visible screen by rendering the window into an image. The
// localization scope is set on the window before the list is made as its child.
void listFigures()
{
    QWidget window;
    LocalizationScope scope(&window, QLocale(QLocale::English));
    window.resize(1280, 800);
    const QList<Quote> quotes = twoThousandQuotes();
    const QuoteListFormats formats { .showMoney = true,
        .money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s)) };

    // Started once the quotes and formats exist, so the figure covers building the list, laying it
    // out and painting it, but not making the sample data.
    QElapsedTimer clock;
    clock.start();
    // The window is the list's parent and deletes it.
    auto *list = new QuoteProjectGroupList(AppLocalizations(u"en"_s), quotes, {}, formats, &window);
    list->resize(window.size());
    window.show();
    QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
    // render() draws the window and its children before it returns, so the clock read after it
    // includes the painting.
    window.render(&frame);
    std::printf("first paint of %d quotes by project: %.1f ms\n", kListedQuotes,
        double(clock.nsecsElapsed()) / 1e6);

    QScrollBar *bar = list->verticalScrollBar();
    std::vector<double> frames;
    // The maximum is read again on each pass, as it may change while rows are laid out. Qt clamps
    // the value to the maximum, so the last step may be shorter than 120 pixels and the loop still
    // ends.
    while (bar->value() < bar->maximum()) {
        clock.restart();
        bar->setValue(bar->value() + kScrollStep);
        // Delivers what the scroll has posted, such as layout requests, so that its cost falls in
        // this frame and the picture is up to date.
        QCoreApplication::sendPostedEvents();
        window.render(&frame);
        frames.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // A frame is late when it takes longer than one sixtieth of a second, 1000 / 60 = 16.67 ms.
    const auto over
        = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 1000.0 / 60; });
    std::printf("scrolling %zu frames of %d px: median %.2f ms, 95th %.2f ms, worst %.2f ms, %ld "
                "over 16.7 ms\n",
        frames.size(), kScrollStep, bench::percentile(frames, 0.5), bench::percentile(frames, 0.95),
        bench::percentile(frames, 1.0), long(over));
}

// reportlab drawing our document again, with our bytes and times beside its own.
bool comparedWithReportlab(const QString &folder, const QString &ours, qsizetype ourBytes,
    const std::vector<double> &times, const std::vector<double> &cpuTimes)
{
    // Written beside our file, so a folder given on the command line ends up with both.
    const QString theirs = folder + u"/reportlab.pdf"_s;
    QProcess peer;
    // The script reads our document from disk, so the file has to be written and closed before
    // this call. It answers on standard output with one JSON object holding bytes, ms and cpuMs.
    peer.start(u"/usr/bin/python3"_s,
        { QStringLiteral(TORVANEL_PEER_SCRIPT), ours, QStringLiteral(TORVANEL_ROBOTO_DIR), theirs,
            QString::number(kRuns) });
    // -1 waits without a time limit, as the script may need long for its own twenty runs.
    peer.waitForFinished(-1);
    // Output that is not JSON parses to a null document, whose object is empty. The isEmpty() test
    // therefore also catches a script that never started or that ended well without figures.
    const QJsonObject figures = QJsonDocument::fromJson(peer.readAllStandardOutput()).object();
    if (peer.exitCode() != 0 || figures.isEmpty()) {
        std::fprintf(
            stderr, "reportlab_redraw.py failed: %s\n", peer.readAllStandardError().constData());
        return false;
    }
    const double theirBytes = figures.value(u"bytes"_s).toDouble();
    const double theirTime = figures.value(u"ms"_s).toDouble();
    const double theirCpu = figures.value(u"cpuMs"_s).toDouble();
    std::printf("%-10s %12s %10s %10s\n", "writer", "bytes", "median ms", "cpu ms");
    std::printf("%-10s %12lld %10.1f %10.1f\n", "kit", static_cast<long long>(ourBytes),
        bench::percentile(times, 0.5), bench::percentile(cpuTimes, 0.5));
    std::printf("%-10s %12.0f %10.1f %10.1f\n", "reportlab", theirBytes, theirTime, theirCpu);
    // Our figure over the other's, so less than 1 is in our favour: 300,000 bytes against 400,000
    // print as 0.75.
    std::printf("kit / reportlab: bytes %.2f, time %.2f, cpu time %.2f\n",
        double(ourBytes) / theirBytes, bench::percentile(times, 0.5) / theirTime,
        bench::percentile(cpuTimes, 0.5) / theirCpu);
    // Both files are checked and printed, but the return value rests on ours alone: qpdf has to
    // find it clean and no font may lack embedding, subsetting or a character map. The ratios
    // above do not affect it.
    const bench::PdfVerdict ourVerdict = bench::checkPdf(ours);
    bench::printVerdict("kit", ourVerdict);
    bench::printVerdict("reportlab", bench::checkPdf(theirs));
    return ourVerdict.qpdfClean && ourVerdict.fontsNotEmbeddedSubsetMapped == 0;
}

// Takes the times by value, so sorting leaves the caller's vector in run order; main passes the
// same one on afterwards. It needs at least one time, since both lookups index into the vector.
void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    // With 20 runs this is index 10, the eleventh fastest, with no averaging of the two middle
    // times.
    const double median = times[times.size() / 2];
    // 20 * 95 / 100 is 19, so with 20 runs the 95th percentile is the slowest run. The min keeps
    // the index inside the vector for other sizes.
    const double p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    std::printf("%s: median %.2f ms, p95 %.2f ms\n", what, median, p95);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to precede QApplication, which chooses its platform as it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const AppLocalizations l10n(u"en"_s);
    // The fonts are loaded once, outside the clock, so the runs time the writing of the document
    // alone.
    const PdfTheme theme = PdfFonts::shared().loadTheme();
    const QuotePdfInputs inputs = twoHundredLines();

    std::vector<double> writes;
    std::vector<double> cpuWrites;
    QByteArray bytes;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        // The processor time is taken inside the wall clock's span. The two differ when a run
        // waits or uses several threads.
        const double cpuStart = bench::cpuMilliseconds();
        // Each run replaces the bytes of the one before; the last document is the one saved,
        // counted and compared.
        bytes = buildQuotePdf(inputs, l10n, theme).bytes;
        cpuWrites.push_back(bench::cpuMilliseconds() - cpuStart);
        writes.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Removed with its contents when main returns, so without a folder argument neither document
    // is kept.
    QTemporaryDir scratch;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    QDir().mkpath(folder);
    const QString ours = folder + u"/quote.pdf"_s;
    QFile saved(ours);
    if (saved.open(QIODevice::WriteOnly))
        saved.write(bytes);
    // Closing flushes the file to disk, which the script and the checkers need, as they open it
    // from other processes.
    saved.close();
    // The document reads from this buffer, so the buffer is declared first and outlives it. The
    // page count thus comes from Qt's PDF reader and not from our writer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    std::printf("document: %d pages, %lld KB\n", document.pageCount(),
        static_cast<long long>(bytes.size() / 1024));
    report("200-line quote written", writes);
    const bool readersAgree = comparedWithReportlab(folder, ours, bytes.size(), writes, cpuWrites);

    const QuoteEditorState state = twoHundredEditorLines();
    std::vector<double> totals;
    // Adding up the amounts and printing the result keeps the compiler from dropping the
    // computation as unused. Since each run computes the same state, the sum over the runs divided
    // by their number is one run's four amounts together.
    double sink = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        const QuoteEditorTotals amounts = state.totals();
        sink += amounts.subtotal + amounts.tax + amounts.total + amounts.deposit;
        totals.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    report("200 editor lines' totals", totals);
    std::printf("(total %.2f)\n", sink / kRuns);
    listFigures();
    // The exit code reports the script's run and the check of our file; slow times do not make the
    // bench fail.
    return readersAgree ? 0 : 1;
}
