// Writes one twenty-page document through the kit and hands the same content (text lines, faces,
// pictures) to reportlab_peer.py, which writes it with reportlab from the same TrueType files.
// Prints each writer's bytes and median wall-clock and processor times over twenty writes, our
// share of each, and what qpdf and pdffonts make of both files. Meant for a Release build, pinned:
// taskset -c 0-3 build-release/bench/pdf_peer/pdf_peer_bench [folder].
// Given a folder, both files are left there to be looked at.

#include "bench_timing.h"

#include "core/pdf/pdf_blocks.h"
#include "core/pdf/pdf_document.h"
#include "core/utils/pdf_fonts.h"

#include "pdf_readers.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The sizes and counts from here on shape the kit's document and also travel to the peer in the
// job file, directly or through the content, so changing one here changes it for both writers.
constexpr int kPages = 20;
constexpr int kLinesPerPage = 44;
// Makes room for the photo: 20 lines at a height of 13 plus the 300 of the photo come to 560,
// close to the 572 of a page with 44 lines.
constexpr int kLinesBesidePhoto = 20;
constexpr int kRuns = 20;
constexpr double kMargin = 40;
constexpr double kLogoSide = 40;
constexpr double kTitleSize = 14;
constexpr double kTextSize = 10;
constexpr double kLineHeight = 13;
// Keeps the 4 to 3 shape of the 1600 by 1200 photo, so it is scaled without distortion.
constexpr double kPhotoWidth = 400;
constexpr double kPhotoHeight = 300;

// Encodes into memory, so the kit and the files for the peer can share the same bytes. A quality
// of -1 leaves the choice to Qt's image writer.
QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QByteArray logoPng()
{
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(QColor(0x58, 0x6F, 0x7D));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 8));
    // Pulling in each side by 30 leaves a circle 180 wide in the 240 square, with room for the 8
    // wide pen.
    painter.drawEllipse(image.rect().adjusted(30, 30, -30, -30));
    // The painter must let go of the image before the image is encoded.
    painter.end();
    return encoded(image, "PNG");
}

// A site photo's worth of JPEG: soft gradients with fine detail over them.
QByteArray photoJpeg()
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Writing whole rows avoids a call for each pixel. The cast holds because Format_RGB32
        // stores each pixel as one 32-bit QRgb.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // No channel turns negative: the lowest blue is 255 - 1199 / 5 = 16 before the x part is
        // added, and the largest x * y, about 1.9 million, fits an int.
        for (int x = 0; x < image.width(); ++x)
            line[x]
                = qRgb((x / 7 + y / 11) % 256, (x * y / 997) % 256, (255 - y / 5 + x % 13) % 256);
    }
    return encoded(image, "JPEG", 85);
}

// The face is kept as a name because the same line goes to faceOf for the kit and, as text, into
// the job file for the peer.
struct Line {
    QString text;
    QString face; // regular, bold, italic, boldItalic
};

// One page as both writers receive it. Neither adds text of its own to this content, so changes to
// the compared document belong in content().
struct PageContent {
    QString title;
    QList<Line> lines;
    bool photo = false;
};

// Builds the pages once, before either writer runs. The line number runs on across pages, so the
// 18 full pages and 2 photo pages hold 832 lines with different texts.
QList<PageContent> content()
{
    const QString faces[] = { u"regular"_s, u"regular"_s, u"bold"_s, u"regular"_s, u"italic"_s,
        u"regular"_s, u"boldItalic"_s };
    QList<PageContent> pages;
    int number = 1;
    for (int page = 1; page <= kPages; ++page) {
        // Pages 10 and 20 carry the photo, so the document uses the same picture twice.
        PageContent current { u"Orçamento Q-2000 – página %1 de %2"_s.arg(page).arg(kPages), {},
            page % 10 == 0 };
        const int lines = current.photo ? kLinesBesidePhoto : kLinesPerPage;
        // The amount is worked out from left to right: number 14 gives 14 % 13 = 1, times 5, plus
        // 40, so 45, and the cents are padded to two digits, giving 45,14. The accented letters
        // and the euro sign make both writers map characters outside ASCII.
        for (int i = 0; i < lines; ++i, ++number)
            current.lines.append(
                { u"%1. Armário base em bordo, porta almofadada, puxadores em "
                  u"níquel, instalação e ação de nivelamento: %2,%3 €"_s.arg(number)
                        .arg(40 + number % 13 * 5)
                        .arg(number % 100, 2, 10, QLatin1Char('0')),
                    faces[number % 7] });
        pages.append(current);
    }
    return pages;
}

// Any name it does not know becomes regular, so a misspelt face shows as plain text and not as an
// error.
pdf::Face faceOf(const QString &name)
{
    return name == u"bold"_s      ? pdf::Face::bold
        : name == u"italic"_s     ? pdf::Face::italic
        : name == u"boldItalic"_s ? pdf::Face::boldItalic
                                  : pdf::Face::regular;
}

// As a caller writes it: the pictures read from their bytes once for the document.
QByteArray writeOurs(const PdfTheme &theme, const QList<PageContent> &pages,
    const QByteArray &logoBytes, const QByteArray &photoBytes)
{
    // Reading the pictures happens inside this function and therefore counts in each timed write.
    const PdfImage logo = pdfImageFromBytes(logoBytes);
    const PdfImage photo = pdfImageFromBytes(photoBytes);
    pdf::Document document(theme);
    document.setTitle(u"Orçamento Q-2000"_s);
    for (const PageContent &page : pages) {
        // Each content page gets a section of its own, with the margin that is also sent to the
        // peer.
        pdf::Section section { pdf::PageFormat::a4(kMargin), {}, {}, {} };
        // The logo keeps its fixed width and the title takes what is left of the row.
        section.content.append(pdf::row(
            { pdf::fixed(pdf::picture(logo, kLogoSide, kLogoSide), kLogoSide),
                pdf::flex(pdf::text(page.title, { .size = kTitleSize, .face = pdf::Face::bold })) },
            8, Qt::AlignVCenter));
        section.content.append(pdf::gap(kLineHeight));
        for (const Line &line : page.lines)
            section.content.append(
                pdf::text(line.text, { .size = kTextSize, .face = faceOf(line.face) }));
        if (page.photo)
            section.content.append(pdf::picture(photo, kPhotoWidth, kPhotoHeight));
        document.addSection(section);
    }
    return document.write();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The theme, the content and the pictures are prepared before the timed loop, so their cost
    // stays out of the kit's figures.
    const PdfTheme theme = PdfFonts::shared().loadTheme();
    const QList<PageContent> pages = content();
    const QByteArray logo = logoPng();
    const QByteArray photo = photoJpeg();

    // Removes its folder when main ends, so it has to live until both files have been checked. It
    // is created even when a folder is given, but then nothing is written to it.
    QTemporaryDir scratch;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    QDir().mkpath(folder);
    const QString logoPath = folder + u"/logo.png"_s;
    const QString photoPath = folder + u"/photo.jpg"_s;
    // The peer is a separate process and reads the pictures from disk; they hold the very bytes
    // the kit gets from memory.
    for (const auto &[path, bytes] :
        { std::pair { logoPath, logo }, std::pair { photoPath, photo } }) {
        // Going out of scope closes the file at the end of each round, so its contents are written
        // out before the peer starts.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

    std::vector<double> times;
    std::vector<double> cpuTimes;
    QByteArray ours;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        // The processor time is read just after the wall clock starts and again just before it is
        // read, so both figures cover the same write.
        const double cpuStart = bench::cpuMilliseconds();
        // Each run replaces the bytes of the last, and the file saved below is that of the final
        // run.
        ours = writeOurs(theme, pages, logo, photo);
        cpuTimes.push_back(bench::cpuMilliseconds() - cpuStart);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    QFile saved(folder + u"/ours.pdf"_s);
    saved.open(QIODevice::WriteOnly);
    saved.write(ours);
    // Closing flushes the file, which the checks at the end open again by name.
    saved.close();

    QJsonArray described;
    for (const PageContent &page : pages) {
        QJsonArray lines;
        for (const Line &line : page.lines)
            lines.append(QJsonObject { { u"text"_s, line.text }, { u"face"_s, line.face } });
        described.append(QJsonObject {
            { u"title"_s, page.title }, { u"lines"_s, lines }, { u"photo"_s, page.photo } });
    }
    // Carries everything the peer needs, including the number of runs, so that its median rests on
    // as many writes as the kit's.
    const QJsonObject job { { u"pages"_s, described }, { u"logo"_s, logoPath },
        { u"photo"_s, photoPath }, { u"fonts"_s, QStringLiteral(TORVANEL_ROBOTO_DIR) },
        { u"output"_s, folder + u"/reportlab.pdf"_s }, { u"runs"_s, kRuns },
        { u"margin"_s, kMargin }, { u"logoSide"_s, kLogoSide }, { u"titleSize"_s, kTitleSize },
        { u"textSize"_s, kTextSize }, { u"lineHeight"_s, kLineHeight },
        { u"photoWidth"_s, kPhotoWidth }, { u"photoHeight"_s, kPhotoHeight } };
    const QString jobPath = folder + u"/job.json"_s;
    QFile jobFile(jobPath);
    jobFile.open(QIODevice::WriteOnly);
    jobFile.write(QJsonDocument(job).toJson());
    // Must be closed before the peer starts, or it could read an incomplete job.
    jobFile.close();

    QProcess peer;
    peer.start(u"/usr/bin/python3"_s, { QStringLiteral(TORVANEL_PEER_SCRIPT), jobPath });
    // Waits without a time limit, since twenty writes by the peer may outlast the default wait of
    // 30 seconds.
    peer.waitForFinished(-1);
    const QJsonObject theirs = QJsonDocument::fromJson(peer.readAllStandardOutput()).object();
    // Also catches a peer that never started or printed something other than a JSON object,
    // because parsing then yields an empty object.
    if (peer.exitCode() != 0 || theirs.isEmpty()) {
        std::fprintf(
            stderr, "reportlab_peer.py failed: %s\n", peer.readAllStandardError().constData());
        return 1;
    }
    // The median, so that a single run disturbed by other work on the machine does not move the
    // result.
    const double ourTime = bench::percentile(times, 0.5);
    const double ourCpu = bench::percentile(cpuTimes, 0.5);
    const double theirTime = theirs.value(u"ms"_s).toDouble();
    const double theirCpu = theirs.value(u"cpuMs"_s).toDouble();
    const double theirBytes = theirs.value(u"bytes"_s).toDouble();
    std::printf("%-10s %6s %12s %10s %10s\n", "writer", "pages", "bytes", "median ms", "cpu ms");
    std::printf("%-10s %6d %12lld %10.1f %10.1f\n", "kit", kPages,
        static_cast<long long>(ours.size()), ourTime, ourCpu);
    std::printf(
        "%-10s %6d %12.0f %10.1f %10.1f\n", "reportlab", kPages, theirBytes, theirTime, theirCpu);
    // A share below 1 is in the kit's favour: 8 ms against the peer's 16 ms prints 0.50.
    std::printf("kit / reportlab: bytes %.2f, time %.2f, cpu time %.2f\n",
        double(ours.size()) / theirBytes, ourTime / theirTime, ourCpu / theirCpu);
    const bench::PdfVerdict verdict = bench::checkPdf(saved.fileName());
    bench::printVerdict("kit", verdict);
    bench::printVerdict("reportlab", bench::checkPdf(folder + u"/reportlab.pdf"_s));
    // Only the kit's own file decides the exit code: qpdf must find it clean and no font may fail
    // the embedding check. The peer's verdict is printed for comparison, and speed plays no part.
    return verdict.qpdfClean && verdict.fontsNotEmbeddedSubsetMapped == 0 ? 0 : 1;
}
