/*
 * Shows a PDF through a stack of three pages: loading, failed and document. The constructor builds
 * them and calls downloadPdf(), which fetches a local copy in a coroutine and ends in showCopy()
 * or showFailure(); the retry button enters downloadPdf() again. Both endings switch the stack
 * before they emit settled(), so a listener finds the final state. Once a document is shown,
 * resizing the scroll area refits its pages and scrolling updates the page counter.
 */
#include "presentation/common/files/file_pdf_viewer.h"

#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pdf_file_texts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/files/file_browser_rules.h"
#include "presentation/common/files/open_outside.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/media/pdf_page_view.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The values double as indexes into _body, so their order must match the insertWidget() calls in
// the constructor.
enum PdfViewerPage { pdfLoadingPage, pdfFailedPage, pdfPagesPage };

constexpr int kPdfPageMargin = 32;
constexpr int kFailureInset = 24;
constexpr int kFailureIconSize = 48;
constexpr int kFailureTextLines = 3;

// An exception_ptr can be read only by rethrowing it, and it must not be null. Something thrown
// that is not a std::exception gives an empty text, which leaves the failure page with its title
// and buttons alone.
QString pdfFailureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return {};
    }
}

} // namespace

FilePdfViewer *FilePdfViewer::open(state::Scope &scope, QWidget *context, const ProjectFile &file)
{
    auto *viewer = new FilePdfViewer(scope, file, context->window());
    viewer->present();
    return viewer;
}

// Members are initialised in the order the class declares them, and buildFailurePage() runs among
// them: it uses _body and _failureText, so both must stay declared before _failure. _scope is a
// reference read again on retries and browser clicks, so the scope has to outlive the viewer.
FilePdfViewer::FilePdfViewer(state::Scope &scope, ProjectFile file, QWidget *window)
    : FullWindowPage(window)
    , _scope(scope)
    , _file(std::move(file))
    , _position(new QLabel(this))
    , _body(new QStackedWidget(this))
    , _failureText(new QLabel(this))
    , _failure(buildFailurePage())
    , _scroll(new QScrollArea(_body))
{
    setObjectName(u"filePdfViewer"_s);
    const AppLocalizations l10n = AppLocalizations::of(window);
    const ui::Theme &theme = ui::theme();
    auto *back = new ui::IconButton(u"arrow_back"_s, ui::IconButton::Variant::Standard, this);
    back->setObjectName(u"filePdfViewerBack"_s);
    auto *title = new QLabel(displayNameOf(_file), this);
    title->setObjectName(u"filePdfViewerTitle"_s);
    title->setFont(theme.font(theme.text.titleMedium));
    _position->setObjectName(u"filePdfViewerPosition"_s);
    _position->setFont(theme.font(theme.text.bodySmall));
    keepTextColor(_position, [] { return ui::theme().colors.onSurfaceVariant; });
    _position->hide();
    auto *browser = new ui::IconButton(u"open_in_new"_s, ui::IconButton::Variant::Standard, this);
    browser->setObjectName(u"filePdfViewerOpenInBrowser"_s);
    browser->setToolTip(texts::openInBrowser(l10n));
    auto *bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(title, 1);
    bar->addWidget(_position);
    bar->addWidget(browser);

    auto *loading = new QWidget(_body);
    auto *loadingColumn = new QVBoxLayout(loading);
    loadingColumn->addStretch();
    loadingColumn->addWidget(
        new AppLoader(40, texts::loadingPreview(l10n), loading), 0, Qt::AlignCenter);
    loadingColumn->addStretch();
    _scroll->setObjectName(u"filePdfViewerPages"_s);
    _scroll->setWidgetResizable(false);
    _scroll->setAlignment(Qt::AlignHCenter);
    // The filter reports size changes of the scroll area itself, which eventFilter() turns into a
    // new page fit.
    _scroll->installEventFilter(this);
    _body->insertWidget(pdfLoadingPage, loading);
    _body->insertWidget(pdfFailedPage, _failure);
    _body->insertWidget(pdfPagesPage, _scroll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(_body, 1);

    connect(back, &ui::IconButton::clicked, this, &QWidget::close);
    connect(browser, &ui::IconButton::clicked, this, [this] { openOutside(_scope, _file.url); });
    connect(_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &FilePdfViewer::followScroll);
    // This comes last because it selects the loading page, which must already be in the stack.
    downloadPdf();
}

QWidget *FilePdfViewer::buildFailurePage()
{
    const AppLocalizations l10n = AppLocalizations::of(this);
    const ui::Theme &theme = ui::theme();
    auto *page = new QWidget(_body);
    page->setObjectName(u"filePdfViewerError"_s);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(kFailureInset, kFailureInset, kFailureInset, kFailureInset);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(new IconView(u"error_outline"_s, kFailureIconSize, theme.colors.error, page),
        0, Qt::AlignHCenter);
    column->addSpacing(ui::theme().spacing.lg);
    auto *title = new QLabel(texts::errorLoadingData(l10n), page);
    title->setObjectName(u"filePdfViewerErrorTitle"_s);
    title->setFont(theme.font(theme.text.titleMedium));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    column->addSpacing(ui::theme().spacing.sm);
    _failureText->setParent(page);
    _failureText->setObjectName(u"filePdfViewerErrorText"_s);
    _failureText->setFont(theme.font(theme.text.bodySmall));
    // The outline colour reads at 3:1 on the page; small text needs the muted one.
    keepMutedText(_failureText);
    // The text can come from an exception, so it is shown literally instead of being interpreted
    // as markup.
    _failureText->setTextFormat(Qt::PlainText);
    _failureText->setAlignment(Qt::AlignCenter);
    _failureText->setWordWrap(true);
    // The limit is measured from the label's font, so it has to follow setFont(). Longer messages
    // are cut off after three lines on screen, while _errorText keeps them whole.
    _failureText->setMaximumHeight(
        QFontMetrics(_failureText->font()).lineSpacing() * kFailureTextLines);
    column->addWidget(_failureText);
    column->addSpacing(ui::theme().spacing.lg);
    auto *retry = new ui::Button(texts::retry(l10n), ui::Button::Variant::Outlined, page);
    retry->setObjectName(u"filePdfViewerRetry"_s);
    auto *browser = new ui::Button(texts::openInBrowser(l10n), ui::Button::Variant::Filled, page);
    browser->setObjectName(u"filePdfViewerErrorOpenInBrowser"_s);
    browser->setIconName(u"open_in_new"_s);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(ui::theme().spacing.sm);
    buttons->addStretch();
    buttons->addWidget(retry);
    buttons->addWidget(browser);
    buttons->addStretch();
    column->addLayout(buttons);
    column->addStretch();
    connect(retry, &QAbstractButton::clicked, this, &FilePdfViewer::downloadPdf);
    connect(browser, &QAbstractButton::clicked, this, [this] { openOutside(_scope, _file.url); });
    return page;
}

// Starts a load, and is also the slot of the retry button, so it first clears what an earlier
// attempt left behind. The client, the folder and the file record are captured by value, which
// lets the fetch go on without touching the viewer.
void FilePdfViewer::downloadPdf()
{
    _isLoading = true;
    _errorText.clear();
    _body->setCurrentIndex(pdfLoadingPage);
    auto client = _scope.read(storedFileClientProvider);
    const QString folder = _scope.read(fileCopiesFolderProvider);
    runForOwner(
        this,
        [self = QPointer(this), client, folder, file = _file]() -> QCoro::Task<> {
            const QString path = co_await preparePdfCopy(client, folder, file);
            // The viewer may have been destroyed while the copy was being fetched, so no member
            // may be used after the co_await before this check.
            if (!self)
                co_return;
            self->_localPath = path;
            self->_isLoading = false;
            self->showCopy();
        },
        [self = QPointer(this)](const std::exception_ptr &failure) {
            if (self)
                self->showFailure(pdfFailureText(failure));
        });
}

void FilePdfViewer::showCopy()
{
    QFile copy(_localPath);
    // A copy that cannot be opened becomes an empty byte array and takes the same path as
    // unreadable content: the page count below decides whether it is a failure.
    const QByteArray bytes = copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
    // The view of an earlier load goes first; on the first load the pointer is null and the delete
    // does nothing.
    delete _pages;
    _pages = new PdfPageView(bytes, _scroll->width());
    _pages->setObjectName(u"filePdfViewerPageView"_s);
    fitPages();
    if (_pages->pageCount() <= 0) {
        _pages = nullptr;
        showFailure(texts::downloadedFileNotPdf(AppLocalizations::of(this)));
        return;
    }
    _scroll->setWidget(_pages);
    _totalPages = _pages->pageCount();
    // A new document starts at its first page. The index counts from 0, and showPosition() adds 1
    // for display.
    _currentPage = 0;
    showPosition();
    _body->setCurrentIndex(pdfPagesPage);
    emit settled();
}

// Does nothing until a document exists, since resizes also arrive while loading. The scroll bar's
// width is subtracted whether or not the bar is visible, so its appearing does not change the page
// size. With an area of 1000 by 800 and a bar 16 wide, pages get 952 by 768.
void FilePdfViewer::fitPages()
{
    if (!_pages)
        return;
    // The room beside the scroll bar, which a document of more than one page needs.
    const int bar = _scroll->verticalScrollBar()->sizeHint().width();
    _pages->fitPagesInto(
        QSize(_scroll->width() - bar - kPdfPageMargin, _scroll->height() - kPdfPageMargin));
}

bool FilePdfViewer::eventFilter(QObject *watched, QEvent *event)
{
    // The widget already has its new size when the resize event is delivered, so fitPages()
    // measures correctly here. The event is then passed on to the base class and not swallowed.
    if (watched == _scroll && event->type() == QEvent::Resize)
        fitPages();
    return FullWindowPage::eventFilter(watched, event);
}

// Reached from a failed fetch and from showCopy() when the copy has no pages. It clears the
// loading flag itself because the fetch's error path does not.
void FilePdfViewer::showFailure(const QString &text)
{
    _isLoading = false;
    _errorText = text;
    _failureText->setText(text);
    _body->setCurrentIndex(pdfFailedPage);
    emit settled();
}

// Estimates the current page from the middle of the visible area, treating all pages as equally
// tall. With 4 pages in a height of 4000, a scroll value of 1000 and a viewport of 800, the centre
// is 1400 and 1400 * 4 / 4000 gives index 1, shown as "2 / 4". The guard prevents a division by
// zero, and the bounds keep the index valid at both ends.
void FilePdfViewer::followScroll()
{
    if (!_pages || _totalPages <= 0 || _pages->height() <= 0)
        return;
    const int centre = _scroll->verticalScrollBar()->value() + _scroll->viewport()->height() / 2;
    _currentPage = qBound(0, centre * _totalPages / _pages->height(), _totalPages - 1);
    showPosition();
}

void FilePdfViewer::showPosition()
{
    _position->setText(QString::number(_currentPage + 1) + u" / "_s + QString::number(_totalPages));
    _position->setVisible(_totalPages > 0);
}
