/*
 * Runs qpdf and pdffonts on one PDF as child processes and condenses their exit codes and printed
 * text into a single PdfVerdict, which is then printed on one line. Both tools go through the same
 * helper, one after the other, and each call blocks until its tool has ended.
 */
#include "pdf_readers.h"

#include <QProcess>
#include <QStringList>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

struct Run {
    int exitCode = -1;
    QString out;
};

// Waits without a time limit. Standard error is put after standard output, so the last line, which
// checkPdf keeps for qpdf, comes from standard error whenever the tool wrote there.
Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError()) };
}

} // namespace

PdfVerdict checkPdf(const QString &path)
{
    PdfVerdict verdict;
    const Run qpdf = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), path });
    // A file qpdf only warns about ends with exit code 3 and so fails here too.
    verdict.qpdfClean = qpdf.exitCode == 0;
    const QStringList said = qpdf.out.trimmed().split(u'\n');
    verdict.qpdfSays = said.isEmpty() ? QString() : said.last().trimmed();
    // Columns: name type encoding emb sub uni object ID; the names are subset-tagged, no spaces.
    const Run fonts = run(QStringLiteral("pdffonts"), { path });
    const QStringList lines = fonts.out.split(u'\n', Qt::SkipEmptyParts);
    // The first two lines are the column titles and the rule of dashes under them.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines.at(i).split(u' ', Qt::SkipEmptyParts);
        if (columns.size() < 7)
            continue;
        ++verdict.fonts;
        // Counted from the end because a type may be two words: "CID TrueType" makes nine columns,
        // and 9 - 5 = 4 is still emb. The object ID takes the last two.
        const qsizetype emb = columns.size() - 5;
        if (columns.at(emb) != u"yes" || columns.at(emb + 1) != u"yes"
            || columns.at(emb + 2) != u"yes")
            ++verdict.fontsNotEmbeddedSubsetMapped;
    }
    // -1 tells a failed pdffonts from a file whose fonts all pass, which gives 0.
    if (fonts.exitCode != 0)
        verdict.fontsNotEmbeddedSubsetMapped = -1;
    return verdict;
}

void printVerdict(const char *name, const PdfVerdict &verdict)
{
    std::printf("%s: qpdf --check %s; pdffonts: %d fonts, %d not embedded, subset and mapped\n",
        name, verdict.qpdfClean ? "clean" : qPrintable(u"NOT CLEAN: "_s + verdict.qpdfSays),
        verdict.fonts, verdict.fontsNotEmbeddedSubsetMapped);
}

} // namespace bench
