#include "presentation/common/quotes/pdf/quote_pdf_generator.h"

#include "core/constants/localization_constants.h"
#include "core/utils/debug_log.h"
#include "core/utils/pdf_fonts.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/pdf/quote_pdf_document.h"

#include <QObject>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

// The document, or the reason it could not be written.
using Written = std::variant<QuotePdfBuildResult, QString>;

// Runs on the worker; `onPage` hears of each page written, on the worker too.
Written writeDocument(const QuotePdfInputs &inputs, const AppLocalizations &l10n,
    const PdfTheme &theme, const std::function<void()> &onPage)
{
    try {
        return buildQuotePdf(inputs, l10n, theme, onPage);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace

QCoro::Task<QuotePdfBuildResult> generateQuotePdf(state::Scope &scope, AppLocalizations l10n,
    QString pricingMode, Quote quote, QuotePdfOptions options, QuotePdfProgress onProgress)
{
    const QuotePdfInputs inputs = co_await gatherQuotePdfInputs(scope, pricingMode, quote, options);
    // Written for the client, in the language its mail is written in; the office reads it so too.
    if (const std::optional<QString> reader = documentReaderLocale(inputs)) {
        const LocaleCode code = LocaleCode::parse(*reader);
        l10n = AppLocalizations(code.languageCode, code.countryCode);
    }
    debugLog(u"Loading PDF fonts..."_s);
    const PdfTheme theme = PdfFonts::shared().loadTheme();
    debugLog(u"PDF fonts loaded."_s);
    debugLog(u"Building PDF page..."_s);
    // Page counts travel to this thread as events, which end with the receiver.
    auto receiver = std::make_unique<QObject>();
    auto pages = std::make_shared<std::atomic_int>(0);
    const std::function<void()> onPage = [target = receiver.get(), pages, onProgress] {
        const int written = ++*pages;
        if (onProgress)
            QMetaObject::invokeMethod(
                target, [onProgress, written] { onProgress(written); }, Qt::QueuedConnection);
    };
    QFuture<Written> writing = QtConcurrent::run(writeDocument, inputs, l10n, theme, onPage);
    const Written written = co_await writing;
    if (const auto *failure = std::get_if<QString>(&written))
        throw std::runtime_error(failure->toStdString());
    co_return std::get<QuotePdfBuildResult>(written);
}
