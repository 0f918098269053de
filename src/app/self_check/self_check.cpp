/*
 * Checks the bundled files first, then makes the output folder and writes two sample PDFs into it,
 * reporting each result on standard error. One flag gathers the outcome and becomes the exit code.
 * A bad file or document does not stop the remaining checks; only a folder that cannot be made
 * ends the run early.
 */
#include "app/self_check/self_check.h"

#include "app/self_check/bundled_assets.h"
#include "app/self_check/sample_documents.h"
#include "core/pdf/pdf_pages.h"
#include "l10n/app_localizations.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void say(const QString &line)
{
    std::fprintf(stderr, "[SelfCheck] %s\n", qUtf8Printable(line));
}

// Writes the document, then reads it back as the preview does (the media module's reader),
// page by page.
bool write(const QString &path, const std::function<QByteArray()> &document)
{
    QByteArray bytes;
    try {
        bytes = document();
    } catch (const std::exception &failure) {
        say(u"%1 not written: %2"_s.arg(path, QString::fromUtf8(failure.what())));
        return false;
    }
    QFile file(path);
    // The checks run left to right: an empty document is refused before the file is opened, so no
    // empty file is created for it, and a short write counts as a failure.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        say(u"%1 not written"_s.arg(path));
        return false;
    }
    // The pages are read from the bytes in memory, not from the file just written.
    const std::unique_ptr<PdfPages> pages = openPdfPages(bytes);
    // No reader counts as zero pages, and zero pages count as not drawn.
    const int count = pages ? pages->pageCount() : 0;
    bool drawn = count > 0;
    // After the first page that fails to render, the remaining pages are no longer rendered, but
    // the count reported below is still the full one.
    for (int page = 0; page < count; ++page)
        drawn = drawn && !pages->render(page, QSize(200, 260)).isNull();
    say(u"wrote %1 (%2 bytes, %3 pages %4)"_s.arg(path)
            .arg(bytes.size())
            .arg(count)
            .arg(drawn ? u"drawn"_s : u"not drawn"_s));
    return drawn;
}

} // namespace

std::optional<QString> selfCheckFolder()
{
    // An unset variable and an empty one both read as an empty string, so either means no
    // self-check.
    const QString folder = qEnvironmentVariable("TORVANEL_SELF_CHECK");
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

int runSelfCheck(const QString &folder)
{
    bool sound = true;
    for (const BundledAsset &asset : bundledAssets()) {
        say(u"%1 %2 (%3 bytes)"_s.arg(asset.readable ? u"found"_s : u"unreadable"_s, asset.path)
                .arg(asset.bytes));
        sound = sound && asset.readable;
    }
    if (!QDir().mkpath(folder)) {
        say(u"cannot make %1"_s.arg(folder));
        return 1;
    }
    const AppLocalizations l10n(u"en"_s);
    const QDir into(folder);
    // write stands left of && so that it runs even when an earlier check has failed; swapped, a
    // single unreadable asset would skip both documents.
    sound = write(into.filePath(u"quote.pdf"_s), [&] { return sampleQuotePdf(l10n); }) && sound;
    sound = write(into.filePath(u"cutting-plan.pdf"_s), [&] { return sampleCuttingPlanPdf(l10n); })
        && sound;
    return sound ? 0 : 1;
}
