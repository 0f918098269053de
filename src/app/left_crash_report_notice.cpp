/*
 * Builds the dialog about crash reports from earlier runs and carries out the user's choice. The
 * constructor composes the text, marks the reports as offered and adds the buttons, each with its
 * own result code. The handler of `finished` turns that code into sending, discarding or nothing.
 * `offer` creates the notice on the heap and opens it without blocking.
 */
#include "app/left_crash_report_notice.h"

#include "app/left_crash_reports.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/crash_report_notice.h"

#include "ui/buttons/button.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Both must differ from `QDialog::Rejected` (0), which stands for keeping the reports. The value 1
// equals `QDialog::Accepted`, so a dialog ended by a plain accept would count as sending.
constexpr int kSendChosen = 1;
constexpr int kDiscardChosen = 2;

QString noticeMessage(const AppLocalizations &l10n, const QList<reporter::CrashReport> &reports)
{
    // `first()` needs a non-empty list, so a notice must not be made for no reports.
    const reporter::CrashReport &latest = reports.first();
    const DateFormatContext dates
        = DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() });
    QString message = texts::crashNoticeMessage(l10n, latest.signalName,
        dates.formatDateTime(latest.time.toLocalTime()), QDir::toNativeSeparators(latest.path));
    // The latest report is described above and left out of the count: three reports mention two
    // earlier ones.
    if (reports.size() > 1)
        message += u"\n\n"_s + texts::crashNoticeEarlierReports(l10n, reports.size() - 1);
    return message;
}

} // namespace

LeftCrashReportNotice::LeftCrashReportNotice(
    QList<reporter::CrashReport> reports, Send send, QWidget *parent)
    : ui::Dialog(texts::crashNoticeTitle(pageTexts(parent)), parent)
    , _reports(std::move(reports))
{
    const AppLocalizations l10n = pageTexts(parent);
    setObjectName(u"leftCrashReportNotice"_s);
    setIconName(u"report_problem"_s);
    setMessage(noticeMessage(l10n, _reports)
        + (send ? u"\n\n"_s + texts::crashNoticeSendHint(l10n) : QString()));
    // Shown is offered: a run that ends while the notice is open does not offer it again.
    markCrashReportsOffered(_reports);

    addAction(texts::crashNoticeKeep(l10n), ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"crashNoticeKeep"_s);
    addAction(texts::crashNoticeDiscard(l10n), ActionRole::Secondary, kDiscardChosen)
        ->setObjectName(u"crashNoticeDiscard"_s);
    if (send) {
        addAction(texts::crashNoticeSend(l10n), ActionRole::Primary, kSendChosen)
            ->setObjectName(u"crashNoticeSend"_s);
    }
    // Moves `send` into the handler, so the tests of it above have to stay above. A result that is
    // neither code, such as Rejected, leaves the files untouched.
    connect(this, &QDialog::finished, this, [this, send = std::move(send)](int result) {
        if (result == kSendChosen && send)
            send(_reports);
        else if (result == kDiscardChosen)
            discardCrashReports(_reports);
    });
}

LeftCrashReportNotice *LeftCrashReportNotice::offer(
    QWidget *context, QList<reporter::CrashReport> reports, Send send)
{
    auto *notice = new LeftCrashReportNotice(std::move(reports), std::move(send), context);
    // Closing deletes the notice, so the returned pointer must not be used after that.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->open();
    return notice;
}
