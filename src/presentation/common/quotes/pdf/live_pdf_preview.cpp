/*
 * Runs an asynchronous build and shows its bytes as PDF pages, with a loader before the first
 * result and an error text after a failure. Requests come from the first showing, from the
 * debounce timer and from rebuildNow(), and they meet in rebuild(), where _building and _pending
 * let one build run at a time. When the loop there ends, _bytes, _failed and _generation are
 * brought up to date together, and render() derives what is visible from them.
 */
#include "presentation/common/quotes/pdf/live_pdf_preview.h"

#include "core/tasks/run_for_owner.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "presentation/common/media/pdf_page_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPreviewPadding = 12;
constexpr int kPreviewPageWidth = 560;
constexpr int kPreviewProgressHeight = 3;
constexpr qreal kVeilOpacity = 0.6;

QWidget *veil()
{
    auto *cover = new QWidget;
    cover->setObjectName(u"livePdfVeil"_s);
    // Lets the mouse through, so the old pages under the veil can still be scrolled.
    cover->setAttribute(Qt::WA_TransparentForMouseEvents);
    cover->setAttribute(Qt::WA_StyledBackground);
    QColor colour = ui::theme().colors.surface;
    colour.setAlphaF(kVeilOpacity);
    cover->setStyleSheet(u"#livePdfVeil { background: %1; }"_s.arg(colour.name(QColor::HexArgb)));
    return cover;
}

} // namespace

LivePdfPreview::LivePdfPreview(std::shared_ptr<const AppClock> clock, Build build, QString fileName,
    OnBytes onBytes, std::chrono::milliseconds debounce, QWidget *parent)
    : QWidget(parent)
    , _build(std::move(build))
    , _fileName(std::move(fileName))
    , _onBytes(std::move(onBytes))
    , _debounce(debounce)
    , _timer(new ClockTimer(std::move(clock), this))
{
    setObjectName(u"livePdfPreview"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#livePdfPreview { background: %1; }"_s.arg(
        ui::theme().colors.surfaceContainerLow.name()));
    connect(_timer, &ClockTimer::timeout, this,
        [this] { runForOwner(this, [this] { return rebuild(); }); });

    _loader = new AppLoader(40);
    auto *error = new QLabel(texts::errorGeneratingPdf(pageTexts(parent)));
    error->setObjectName(u"livePdfError"_s);
    error->setAlignment(Qt::AlignCenter);
    setTextColor(error, ui::theme().colors.error);
    _error = error;
    _pagesBox = new QWidget;
    auto *grid = new QGridLayout(_pagesBox);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"livePdfPages"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *holder = new QWidget;
    _pagesLayout = new QVBoxLayout(holder);
    _pagesLayout->setContentsMargins(
        kPreviewPadding, kPreviewPadding, kPreviewPadding, kPreviewPadding);
    _pagesLayout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll->setWidget(holder);
    grid->addWidget(scroll, 0, 0);
    _veil = veil();
    // Pages, veil and progress line share cell 0,0; widgets added later lie on top, so the order
    // of these calls matters.
    grid->addWidget(_veil, 0, 0);
    _progress = new ui::LinearProgress;
    _progress->setObjectName(u"livePdfProgress"_s);
    _progress->setFixedHeight(kPreviewProgressHeight);
    grid->addWidget(_progress, 0, 0, Qt::AlignTop);

    _stack = new QStackedLayout(this);
    _stack->addWidget(_loader);
    _stack->addWidget(_error);
    _stack->addWidget(_pagesBox);
    render();
}

LivePdfPreview::~LivePdfPreview()
{
    *_alive = false;
}

void LivePdfPreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_shownOnce)
        return;
    _shownOnce = true;
    // The first build waits for the event loop, so it starts after this show event is done; with
    // this as context, nothing runs if the preview is destroyed before then.
    QTimer::singleShot(0, this, [this] { runForOwner(this, [this] { return rebuild(); }); });
}

void LivePdfPreview::inputsChanged()
{
    _timer->start(_debounce);
}

void LivePdfPreview::rebuildNow()
{
    // Drops a waiting pause, which would otherwise ask for a second build of the same inputs.
    _timer->stop();
    runForOwner(this, [this] { return rebuild(); });
}

QCoro::Task<> LivePdfPreview::rebuild()
{
    if (_building) {
        _pending = true;
        co_return;
    }
    _building = true;
    if (_onBytes)
        _onBytes(std::nullopt);
    render();
    // Both outlive the preview for as long as the build runs.
    const std::shared_ptr<bool> alive = _alive;
    const Build build = _build;
    std::optional<QByteArray> result;
    do {
        // Cleared before the build, so a request made while it runs sets it again. Three such
        // requests still give one more round, and only the last round's result is kept and
        // reported.
        _pending = false;
        try {
            auto task = build();
            result = co_await std::move(task);
        } catch (...) {
            result.reset();
        }
        // The preview may have been destroyed during the wait, so no member may be touched before
        // this check.
        if (!*alive)
            co_return;
        if (result && result->isEmpty())
            result.reset();
    } while (_pending);
    _bytes = result;
    _failed = !result;
    if (result)
        ++_generation;
    // Cleared before the callback, so that a rebuild asked for from within it starts at once and
    // is not merely noted as pending.
    _building = false;
    render();
    if (_onBytes)
        _onBytes(result);
}

void LivePdfPreview::render()
{
    _veil->setVisible(_building && _bytes);
    _progress->setVisible(_building && _bytes);
    // A failed build drops the earlier pages. The error then stays up while a new build runs,
    // since _failed changes only when that build ends.
    if (!_bytes) {
        if (_pages) {
            _pages->deleteLater();
            _pages = nullptr;
        }
        _stack->setCurrentWidget(_failed ? _error : _loader);
        return;
    }
    // The view carries the generation it was made from. With both at 2 it is kept, as at the start
    // of a rebuild; once a good build raises _generation to 3, a new view replaces it.
    if (!_pages || _pages->property("generation").toInt() != _generation) {
        if (_pages)
            _pages->deleteLater();
        auto *pages = new PdfPageView(*_bytes, kPreviewPageWidth);
        pages->setObjectName(_fileName);
        pages->setProperty("generation", _generation);
        _pagesLayout->addWidget(pages);
        _pages = pages;
    }
    _stack->setCurrentWidget(_pagesBox);
}
