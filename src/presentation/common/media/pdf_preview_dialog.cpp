/*
 * Shows a finished PDF over the whole window, with buttons for zooming, printing and saving a
 * copy. The awaitable function at the end creates the dialog, opens it and waits until it
 * finishes. Zoom buttons and window resizes lead to one layout routine, which rebuilds the page
 * view from the stored bytes when the width or the zoom has changed. Printing and saving go
 * through replaceable callbacks; a failure is logged, and shown to the user while the dialog is
 * visible.
 */
#include "presentation/common/media/pdf_preview_dialog.h"

#include "core/errors/failure_log.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/media/pdf_page_view.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "core/errors/error_messages.h"
#include "core/tasks/next_turn.h"
#include "core/utils/pdf_print_helper.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/keyboard_shortcuts.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "l10n/texts/support_field_workflow_workspace.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <qcoro/qcorosignal.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPageSpace = 8;

// Replaces the file's content with `bytes`, or throws with the file's own error text. The flush is
// part of the check because QFile buffers writes, so a full disk may show up only there.
void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(file.errorString().toStdString());
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error(file.errorString().toStdString());
}

ui::IconButton *barButton(const QString &icon, const QString &tooltip, const QString &name)
{
    auto *button = new ui::IconButton(icon);
    button->setToolTip(tooltip);
    button->setObjectName(name);
    return button;
}

} // namespace

PdfPreviewServices PdfPreviewServices::system()
{
    return { .print = [](const QByteArray &bytes,
                          const QString &fileName) { printPrebuiltPdf(bytes, fileName); },
        .chooseSavePath =
            [](QWidget *parent, const QString &fileName) {
                const QString folder
                    = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
                // The file name serves twice: as the dialog's caption and, joined to the documents
                // folder, as the suggested path. Cancelling yields an empty string, which share()
                // takes as a quiet exit.
                return QFileDialog::getSaveFileName(
                    parent, fileName, QDir(folder).filePath(fileName), u"PDF (*.pdf)"_s);
            } };
}

PdfPreviewDialog::PdfPreviewDialog(
    QByteArray bytes, QString fileName, PdfPreviewServices services, QWidget *parent)
    : ui::ModalOverlay(parent)
    , _bytes(std::move(bytes))
    , _fileName(std::move(fileName))
    , _services(std::move(services))
    , _body(new QScrollArea)
    , _loader(new AppLoader(40))
{
    setObjectName(u"pdfPreviewDialog"_s);
    auto *column = new QVBoxLayout(surface());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTopBar());
    _body->setObjectName(u"pdfPreviewBody"_s);
    _body->setFrameShape(QFrame::NoFrame);
    // The content keeps the size layoutPages() gives it instead of following the viewport.
    _body->setWidgetResizable(false);
    surface()->setAutoFillBackground(true);
    _body->setAutoFillBackground(true);
    _body->viewport()->setAutoFillBackground(true);
    paintInTheme();
    // A theme changed while the preview is open repaints it, its title with it.
    connect(&ui::ThemeController::instance(), &ui::ThemeController::themeChanged, this,
        &PdfPreviewDialog::paintInTheme);
    column->addWidget(_body, 1);
    _loader->setObjectName(u"pdfPreviewLoader"_s);
    column->addWidget(_loader, 0, Qt::AlignCenter);
    _loader->hide();
}

// Edits copies of the current palettes, so that colour roles not set here stay as they were. The
// viewport gets the palette too, as it fills its own background behind the pages.
void PdfPreviewDialog::paintInTheme()
{
    const ui::Theme &theme = ui::theme();
    QPalette surfacePalette = surface()->palette();
    surfacePalette.setColor(QPalette::Window, theme.colors.surface);
    surfacePalette.setColor(QPalette::WindowText, theme.colors.onSurface);
    surface()->setPalette(surfacePalette);
    QPalette palette = _body->palette();
    palette.setColor(QPalette::Window,
        theme.colors.surfaceContainerLow.isValid() ? theme.colors.surfaceContainerLow
                                                   : theme.colors.surface);
    _body->setPalette(palette);
    _body->viewport()->setPalette(palette);
}

QWidget *PdfPreviewDialog::buildTopBar()
{
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *bar = new QWidget;
    bar->setObjectName(u"pdfPreviewTopBar"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    row->setSpacing(0);
    auto *close = barButton(u"close"_s, texts::close(l10n), u"pdfPreviewClose"_s);
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    row->addWidget(close);
    auto *title = new QLabel(texts::preview(l10n));
    title->setObjectName(u"pdfPreviewTitle"_s);
    title->setFont(theme.font(theme.text.titleLarge));
    row->addSpacing(ui::theme().spacing.sm);
    row->addWidget(title, 1);
    auto *zoomOut = barButton(u"zoom_out"_s, texts::zoomOut(l10n), u"pdfZoomOut"_s);
    auto *zoomIn = barButton(u"zoom_in"_s, texts::zoomIn(l10n), u"pdfZoomIn"_s);
    auto *reset = barButton(u"fit_screen"_s, texts::resetZoom(l10n), u"pdfResetZoom"_s);
    // remove() edits the string in place, hence the named copy. A text such as "Printing..." loses
    // its dots and becomes a plain tooltip.
    QString printing = texts::printing(l10n);
    auto *print = barButton(u"print"_s, printing.remove(u"..."_s), u"pdfPrint"_s);
    auto *share = barButton(u"share"_s, texts::share(l10n), u"pdfShare"_s);
    connect(zoomOut, &QAbstractButton::clicked, this, &PdfPreviewDialog::zoomOut);
    connect(zoomIn, &QAbstractButton::clicked, this, &PdfPreviewDialog::zoomIn);
    connect(reset, &QAbstractButton::clicked, this, &PdfPreviewDialog::resetZoom);
    connect(print, &QAbstractButton::clicked, this, &PdfPreviewDialog::print);
    connect(share, &QAbstractButton::clicked, this, &PdfPreviewDialog::share);
    row->addWidget(zoomOut);
    row->addWidget(zoomIn);
    row->addWidget(reset);
    row->addSpacing(ui::theme().spacing.sm);
    row->addWidget(print);
    row->addWidget(share);
    return bar;
}

QRect PdfPreviewDialog::surfaceGeometry(const QSize &overlay) const
{
    return QRect(QPoint(0, 0), overlay);
}

void PdfPreviewDialog::resizeEvent(QResizeEvent *event)
{
    ui::ModalOverlay::resizeEvent(event);
    layoutPages();
}

// At 4.0 another step would give 4.25; it is held at 4.0, and setZoom() then sees no change and
// renders nothing.
void PdfPreviewDialog::zoomIn()
{
    setZoom(qBound(kMinZoom, _zoom + kZoomStep, kMaxZoom));
}

void PdfPreviewDialog::zoomOut()
{
    setZoom(qBound(kMinZoom, _zoom - kZoomStep, kMaxZoom));
}

void PdfPreviewDialog::resetZoom()
{
    setZoom(1.0);
}

void PdfPreviewDialog::setZoom(double zoom)
{
    // Exact comparison works here because steps of 0.25 from 1.0 have exact values in a double.
    if (zoom == _zoom)
        return;
    _zoom = zoom;
    _laidOutWidth = -1; // the pages are rendered again at the new width
    layoutPages();
}

// Builds the page view for the current viewport width and zoom. In a viewport 800 wide, zoom 1
// gives pages of 784 (800 less two margins of 8) in a box of 800; zoom 1.25 gives pages of 1000 in
// a box of 1016; zoom 0.5 gives pages of 384, centred in a box of 800.
void PdfPreviewDialog::layoutPages()
{
    const int w = _body->viewport()->width();
    // Without a width there is nothing to render at, so the loader stands in until a later call
    // finds one.
    if (w <= 0) {
        _body->hide();
        _loader->show();
        return;
    }
    _loader->hide();
    _body->show();
    // A change of height alone needs no new rendering. setZoom() gets past this test by storing
    // -1, which no width reaching this line can equal.
    if (w == _laidOutWidth)
        return;
    _laidOutWidth = w;
    const bool zoomed = _zoom > 1.0;
    const int side = zoomed ? 0 : kPageSpace;
    const int boxWidth = zoomed ? 2 * kPageSpace + qRound(w * _zoom) : w;
    const int pageWidth = qRound(w * _zoom) - (zoomed ? 0 : 2 * side);
    _body->setHorizontalScrollBarPolicy(zoomed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);

    auto *content = new QWidget;
    content->setObjectName(u"pdfPreviewBox"_s);
    auto *box = new QVBoxLayout(content);
    box->setContentsMargins(side, kPageSpace, side, kPageSpace);
    _pages = new PdfPageView(_bytes, pageWidth);
    _pages->setObjectName(u"pdfPageView"_s);
    box->addWidget(_pages, 0, zoomed ? Qt::AlignCenter : Qt::AlignHCenter);
    content->setFixedWidth(boxWidth);
    // The height is read straight after construction, so PdfPageView has to know its full height
    // by then.
    content->setFixedHeight(_pages->height() + 2 * kPageSpace);
    // The scroll area deletes its previous content, so a pointer taken earlier from pageView() is
    // dead after a new layout.
    _body->setWidget(content); // drops the page view of the old zoom
}

void PdfPreviewDialog::print()
{
    // Everything is caught, since this runs as a button's slot and exceptions must not travel
    // through Qt's signal delivery.
    try {
        _services.print(_bytes, _fileName);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        qDebug().noquote() << u"Print failed: %1"_s.arg(describeFailure(failure));
        if (isVisible())
            SnackBarHelper::showError(this, friendlyErrorMessage(failure));
    }
}

void PdfPreviewDialog::share()
{
    try {
        const QString path = _services.chooseSavePath(this, _fileName);
        if (path.isEmpty())
            return;
        writeWholeFile(path, _bytes);
    } catch (...) {
        // The system's reason is in English and for the log; the user reads ours.
        logIgnoredFailure(u"PDF preview: saving a copy"_s, std::current_exception());
        if (isVisible())
            SnackBarHelper::showError(this, texts::pdfSaveFailed(pageTexts(this)));
    }
}

QCoro::Task<> showPdfPreviewDialog(QWidget *context, QString fileName, QByteArray bytes,
    std::function<void()> onBeforePreview, PdfPreviewServices services)
{
    // The widget may be destroyed while the coroutine is suspended; the guarded pointer then turns
    // null, where `context` would dangle.
    const QPointer<QWidget> caller(context);
    if (onBeforePreview)
        onBeforePreview();
    // Two turns, so that what the caller changed on screen has been drawn.
    co_await nextTurn();
    co_await nextTurn();
    if (!caller)
        co_return;
    // The top-level window is the parent, so the preview covers all of it and not just the calling
    // widget.
    auto *dialog = new PdfPreviewDialog(bytes, fileName, std::move(services), caller->window());
    dialog->open();
    co_await qCoro(dialog, &QDialog::finished);
    // Deletion is deferred because the coroutine may resume while the dialog is still emitting its
    // signal.
    dialog->deleteLater();
}
