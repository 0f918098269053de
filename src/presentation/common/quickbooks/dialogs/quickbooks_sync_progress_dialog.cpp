/*
 * Runs a sync job as a coroutine and rebuilds one body widget for the syncing, success and error
 * states. The constructor starts the job itself; startSync awaits it and hands over to showSuccess
 * or showFailure, and retry returns to showSyncing with a new run. _run and _closed decide whether
 * a job that ends may still touch the dialog. _status and _elapsed point into the body and hold
 * only until the next clearBody. Two timers on the same clock as the timestamps drive the elapsed
 * text and the automatic close.
 */
#include "presentation/common/quickbooks/dialogs/quickbooks_sync_progress_dialog.h"

#include "core/errors/error_messages.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/quickbooks_sync_runs.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/quickbooks/dialogs/quickbooks_sync_summary.h"
#include "presentation/common/quickbooks/quickbooks_check_rules.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "ui/buttons/button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kProgressWidth = 320;
constexpr int kSyncLoaderSize = 60;
constexpr int kLineIconSize = 16;
constexpr qreal kAlertRadius = 8;
constexpr auto kNothingToReportPause = 1s;
constexpr auto kElapsedStep = 1s;

QLabel *syncStatusText(const QString &text, const ui::TextStyle &style)
{
    QLabel *label = styledLabel(text, style);
    // Error text passes through here as well as fixed wording, so it is shown literally; QLabel's
    // default would render anything that looks like rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Built without a parent: the layout it is added to takes ownership. The title row is left out for
// the section of the run as a whole, which has none.
QWidget *sectionBox(const QuickBooksSyncSection &section, const QColor &tint)
{
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme.spacing.xxs);
    const QColor foreground = GlassAlert::foreground(tint);
    if (!section.title.isEmpty()) {
        auto *title = new QLabel(section.title);
        title->setTextFormat(Qt::PlainText);
        title->setFont(theme.font(theme.text.labelLarge.withWeight(700)));
        column->addWidget(title);
    }
    for (const QuickBooksSyncLine &line : section.lines) {
        auto *row = new QWidget;
        row->setObjectName(line.failure ? u"quickBooksSyncFailureLine"_s : u"quickBooksSyncLine"_s);
        auto *box = new QHBoxLayout(row);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(theme.spacing.xs);
        // The icon stays at the top and the text takes the remaining width, so a message that
        // wraps to several lines keeps its icon beside the first one.
        box->addWidget(new IconView(line.failure ? u"error_outline"_s : u"check_circle_outline"_s,
                           kLineIconSize, foreground),
            0, Qt::AlignTop);
        auto *text = new QLabel(line.text);
        text->setObjectName(u"quickBooksSyncLineText"_s);
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        text->setFont(theme.font(theme.text.bodyMedium));
        box->addWidget(text, 1);
        column->addWidget(row);
    }
    auto *alert = new GlassAlert(content, tint, std::nullopt,
        QMargins(theme.spacing.sm, theme.spacing.sm, theme.spacing.sm, theme.spacing.sm),
        kAlertRadius);
    alert->setObjectName(u"quickBooksSyncSection"_s);
    return alert;
}

} // namespace

QuickBooksSyncProgressDialog::QuickBooksSyncProgressDialog(QuickBooksSyncJob job,
    const QString &title, std::shared_ptr<const AppClock> clock, QWidget *parent)
    : ui::Dialog(title, parent)
    , _job(std::move(job))
    , _clock(clock ? std::move(clock) : std::make_shared<const AppClock>())
    , _body(new QWidget(this))
    , _elapsedTicker(new ClockTimer(_clock, this))
    , _autoClose(new ClockTimer(_clock, this))
{
    setObjectName(u"quickBooksSyncProgressDialog"_s);
    setDismissible(false);
    _body->setObjectName(u"quickBooksSyncProgressBody"_s);
    _body->setFixedWidth(kProgressWidth);
    auto *column = new QVBoxLayout(_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    contentLayout()->addWidget(_body, 0, Qt::AlignHCenter);

    const AppLocalizations l10n = pageTexts(parent);
    // Close and Done carry the results that show() turns into false and true; Retry is wired to
    // retry() below.
    _close = addAction(texts::close(l10n), ActionRole::Secondary, QDialog::Rejected);
    _close->setObjectName(u"quickBooksSyncClose"_s);
    _retry = addAction(texts::retry(l10n), ActionRole::Primary);
    _retry->setObjectName(u"quickBooksSyncRetry"_s);
    _done = addAction(texts::done(l10n), ActionRole::Primary, QDialog::Accepted);
    _done->setObjectName(u"quickBooksSyncDone"_s);
    connect(_retry, &QAbstractButton::clicked, this, [this] { retry(); });
    // Each tick redraws the text and arms the next one, so the chain runs until the ticker is
    // stopped.
    connect(_elapsedTicker, &ClockTimer::timeout, this, [this] {
        updateElapsed();
        _elapsedTicker->start(kElapsedStep);
    });
    connect(_autoClose, &ClockTimer::timeout, this, [this] { done(QDialog::Accepted); });
    // Reached by the buttons and by the automatic close alike. The object can outlive its closing
    // for a while, so startSync needs this flag besides its null check.
    connect(this, &QDialog::finished, this, [this] {
        _closed = true;
        _elapsedTicker->stop();
        _autoClose->stop();
    });

    // Set before showSyncing, which works out the elapsed text at once.
    _startedAt = _clock->now();
    showSyncing();
    // Comes last because a QCoro task runs at once up to its first suspension: a job that ends
    // without suspending reaches showSuccess or showFailure from here, and these need the body,
    // the buttons and the timers.
    QCoro::connect(startSync(), this, [] {});
}

QCoro::Task<bool> QuickBooksSyncProgressDialog::show(
    QWidget *context, QuickBooksSyncJob job, QString title, std::shared_ptr<const AppClock> clock)
{
    // Without a widget to open over, the job is never started and the answer is false.
    if (!context)
        co_return false;
    QPointer<QuickBooksSyncProgressDialog> dialog
        = new QuickBooksSyncProgressDialog(std::move(job), title, std::move(clock), context);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog is gone once closed: its answer is kept as it closes.
    auto answer = std::make_shared<int>(QDialog::Rejected);
    // The answer starts as Rejected, so true takes a finished signal with Accepted, from Done or
    // the automatic close. It is held in shared memory because the dialog deletes itself on
    // closing.
    QObject::connect(dialog, &QDialog::finished, dialog, [answer](int code) { *answer = code; });
    dialog->open();
    co_await DialogClosed(dialog);
    co_return *answer == QDialog::Accepted;
}

QCoro::Task<> QuickBooksSyncProgressDialog::startSync()
{
    // The coroutine can outlive the dialog, so after the await members are reached through this
    // pointer, and only once it is known not to be null.
    QPointer self(this);
    // The first run holds 1; a retry raises _run to 2, and a result still held by run 1 no longer
    // matches.
    const quint64 run = ++_run;
    Json result;
    QString failure;
    try {
        // Called inside the try, so a job that throws before it returns a task is reported like
        // one that fails while awaited.
        auto running = _job();
        result = co_await std::move(running);
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
        // An empty text means success below, so an error without a message is kept as a single
        // space; showFailure trims that and leaves out the message box.
        if (failure.isEmpty())
            failure = u" "_s;
    }
    // A run superseded by a retry, or ended after the dialog closed, changes nothing.
    if (!self || run != self->_run || self->_closed)
        co_return;
    if (failure.isEmpty())
        self->showSuccess(result);
    else
        self->showFailure(failure);
}

// Calls the same stored job again, so a job must be fit to run more than once. The start time is
// renewed first, and the elapsed text counts from zero for each attempt.
void QuickBooksSyncProgressDialog::retry()
{
    _startedAt = _clock->now();
    showSyncing();
    QCoro::connect(startSync(), this, [] {});
}

// Both labels live in this layout, so their pointers are reset with it; updateElapsed then finds
// null and does nothing.
void QuickBooksSyncProgressDialog::clearBody()
{
    deleteLayoutItems(_body->layout());
    _status = nullptr;
    _elapsed = nullptr;
}

// Only appends to the body, so callers clear it first and add their sections afterwards to have
// them below the status.
void QuickBooksSyncProgressDialog::setStatus(const QString &text, const QColor &color)
{
    const ui::Theme &theme = ui::theme();
    _status = syncStatusText(text, theme.text.bodyLarge);
    _status->setObjectName(u"quickBooksSyncStatus"_s);
    keepAccentText(_status, color);
    _body->layout()->addWidget(_status);
}

// The two flags give three sets: none while syncing, Close and Retry after a failure, Done after a
// run with lines to read.
void QuickBooksSyncProgressDialog::showButtons(bool failed, bool finished)
{
    _close->setVisible(failed);
    _retry->setVisible(failed);
    _done->setVisible(finished);
}

void QuickBooksSyncProgressDialog::showSyncing()
{
    _state = SyncState::syncing;
    // An automatic close still armed would end the dialog under the new run.
    _autoClose->stop();
    clearBody();
    const ui::Theme &theme = ui::theme();
    setIconName(u"sync"_s, theme.colors.primary);
    const AppLocalizations l10n = pageTexts(this);
    auto *loader = new AppLoader(kSyncLoaderSize);
    loader->setObjectName(u"quickBooksSyncLoader"_s);
    _body->layout()->addWidget(loader);
    _body->layout()->setAlignment(loader, Qt::AlignHCenter);
    auto *status = syncStatusText(texts::quickbooksSyncingPleaseWait(l10n), theme.text.bodyLarge);
    status->setObjectName(u"quickBooksSyncStatus"_s);
    keepMutedText(status);
    _status = status;
    _body->layout()->addWidget(status);
    _elapsed = syncStatusText({}, theme.text.bodySmall);
    _elapsed->setObjectName(u"quickBooksSyncElapsed"_s);
    keepMutedText(_elapsed);
    _body->layout()->addWidget(_elapsed);
    // The label is created empty, so it is filled now and not left blank until the first tick a
    // second later.
    updateElapsed();
    _elapsedTicker->start(kElapsedStep);
    showButtons(false, false);
}

// Measures from the start time and does not count ticks, so a late tick causes no drift.
void QuickBooksSyncProgressDialog::updateElapsed()
{
    if (_elapsed)
        _elapsed->setText(
            quickBooksElapsedText(std::chrono::milliseconds(_startedAt.msecsTo(_clock->now()))));
}

// Reached when the job returned without throwing, though its result may still list failures. The
// state is success either way; the icon, tone and status text tell the two apart.
void QuickBooksSyncProgressDialog::showSuccess(const Json &result)
{
    _state = SyncState::success;
    _elapsedTicker->stop();
    clearBody();
    const AppLocalizations l10n = pageTexts(this);
    const QList<QuickBooksSyncSection> sections = quickBooksSyncSections(result, l10n);
    const bool failed = quickBooksSyncFailed(sections);
    const QColor tone = qbToneColor(failed ? QbTone::warning : QbTone::success);
    setIconName(failed ? u"warning"_s : u"check_circle"_s, readableAccent(tone));
    setStatus(failed ? texts::quickbooksSyncCompletedWithFailures(l10n)
                     : texts::quickbooksSyncCompleted(l10n),
        tone);
    // Must follow setStatus, which creates the label this property is set on.
    _status->setProperty("failures", failed);
    for (const QuickBooksSyncSection &section : sections) {
        // Each section is toned by its own lines: with clean customers and a failed payment, the
        // first box has the success tone and the second the warning tone.
        const bool sectionFailed = std::any_of(section.lines.begin(), section.lines.end(),
            [](const QuickBooksSyncLine &line) { return line.failure; });
        _body->layout()->addWidget(
            sectionBox(section, qbToneColor(sectionFailed ? QbTone::warning : QbTone::success)));
    }
    // With no sections there is no Done button either; the timer closes the dialog as Accepted
    // after one second, so show() still answers true.
    showButtons(false, !sections.isEmpty());
    if (sections.isEmpty())
        _autoClose->start(kNothingToReportPause);
}

void QuickBooksSyncProgressDialog::showFailure(const QString &text)
{
    _state = SyncState::error;
    _elapsedTicker->stop();
    clearBody();
    const AppLocalizations l10n = pageTexts(this);
    const QColor tone = qbToneColor(QbTone::error);
    setIconName(u"error"_s, readableAccent(tone));
    setStatus(texts::quickbooksSyncFailed(l10n), tone);
    if (!text.trimmed().isEmpty()) {
        auto *message = syncStatusText(text, ui::theme().text.bodySmall);
        message->setObjectName(u"quickBooksSyncError"_s);
        auto *alert = new GlassAlert(message, tone, std::nullopt,
            QMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm,
                ui::theme().spacing.sm),
            kAlertRadius);
        _body->layout()->addWidget(alert);
    }
    // From here the dialog is left through Close, which answers false, or the job is run again.
    showButtons(true, false);
}
