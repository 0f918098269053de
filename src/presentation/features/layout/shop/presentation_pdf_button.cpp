/*
 * Makes a presentation PDF on a click. It takes the drawing as it is at that moment, asks the
 * layout holder for the project's presentation, downloads the pictures one after another, builds
 * the document and passes the bytes to a delivery function. Fetching and delivery are replaceable
 * functions, copied when the job starts, so replacing one affects the next job only. A missing
 * logo or sample door is tolerated, but a missing photo ends the job with its own message. The
 * button stays busy until the delivery has finished.
 */
#include "presentation/features/layout/shop/presentation_pdf_button.h"

#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/pdf_fonts.h"
#include "core/utils/pdf_image.h"
#include "data/models/layout/kitchen_presentation.h"
#include "features/layout/shop/presentation_pdf.h"
#include "l10n/page_texts.h"
#include "l10n/texts/presentation_pdf.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/media/pdf_preview_dialog.h"
#include "presentation/common/quotes/pdf/pdf_asset_fetch.h"
#include "presentation/common/settings/user_clock.h"
#include "state/container.h"
#include "ui/progress/circular_progress.h"

#include <QDate>
#include <QDebug>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::seconds kPictureTimeout(30);
constexpr int kPresentationSpinnerSize = 16;

// A photo that could not be had stops the document with its own message.
struct PresentationPhotoMissing : std::runtime_error {
    PresentationPhotoMissing()
        : std::runtime_error("a presentation photo did not download")
    { }
};

// No address, an empty address, a failed download and an empty file all give the same answer,
// none; the caller decides whether that matters. The arguments are taken by value because they
// must last across the await.
QCoro::Task<std::optional<PdfImage>> pictureAt(
    PresentationImageFetch fetch, std::optional<QString> url)
{
    if (!url || url->isEmpty())
        co_return std::nullopt;
    const std::optional<QByteArray> bytes = co_await fetch(*url);
    if (!bytes || bytes->isEmpty())
        co_return std::nullopt;
    co_return pdfImageFromBytes(*bytes);
}

QCoro::Task<layout::PresentationPictures> picturesOf(
    PresentationImageFetch fetch, KitchenPresentation presentation)
{
    layout::PresentationPictures pictures;
    pictures.logo = co_await pictureAt(fetch, presentation.logoUrl);
    if (presentation.selections && presentation.selections->line)
        pictures.sampleDoor
            = co_await pictureAt(fetch, presentation.selections->line->swatchImageUrl);
    // Photos are fetched in turn, so they keep the order of the presentation. The first one that
    // is missing stops the loop, and later photos are not requested.
    for (const QString &url : presentation.photoUrls) {
        const std::optional<PdfImage> photo = co_await pictureAt(fetch, url);
        if (!photo)
            throw PresentationPhotoMissing();
        pictures.photos.append(*photo);
    }
    co_return pictures;
}

// The state may end while an earlier picture downloads: nothing more is fetched then.
QCoro::Task<std::optional<QByteArray>> downloadWhileAlive(
    state::Container *scope, QPointer<QObject> alive, QString url)
{
    // The guard is tested before `*scope` is used: the raw pointer cannot tell whether its object
    // still exists, but the guard turns null with the scope's context.
    if (!alive)
        co_return std::nullopt;
    auto fetching = PresentationPdfButton::download(*scope, std::move(url));
    co_return co_await std::move(fetching);
}

// Adapts the preview to the delivery signature, which passes the bytes before the file name while
// the dialog takes the name first.
QCoro::Task<> previewPresentation(QWidget *context, QByteArray bytes, QString fileName)
{
    co_await showPdfPreviewDialog(context, std::move(fileName), std::move(bytes));
}

} // namespace

PresentationPdfButton::PresentationPdfButton(state::Container &scope, QString projectId,
    std::function<std::optional<PresentationDrawing>()> drawing, QWidget *parent)
    : ui::Button(texts::presPdf(pageTexts(parent)), ui::Button::Variant::Outlined, parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _drawing(std::move(drawing))
    , _fetch([scope = &scope, alive = QPointer<QObject>(&scope.context())](
                 QString url) { return downloadWhileAlive(scope, alive, std::move(url)); })
    , _deliver(&previewPresentation)
    , _spinner(new ui::CircularProgress(this))
{
    setObjectName(u"layoutViewer3dPresentation"_s);
    setIconName(u"picture_as_pdf"_s);
    _spinner->setDiameter(kPresentationSpinnerSize);
    _spinner->setStrokeWidth(2);
    _spinner->hide();
    // The spinner is laid over the button's icon and stays hidden until setBusy(true).
    setIconCover(_spinner);
    connect(this, &QAbstractButton::clicked, this, &PresentationPdfButton::make);
}

// A failure is logged with the address and comes back as none, not as an exception, so pictureAt()
// has one kind of miss to handle.
QCoro::Task<std::optional<QByteArray>> PresentationPdfButton::download(
    state::Container &scope, QString url)
{
    try {
        auto fetching = fetchCompanyPicture(scope, url, kPictureTimeout);
        std::optional<QByteArray> bytes = co_await std::move(fetching);
        if (!bytes)
            qDebug().noquote() << u"Presentation PDF: "_s + url
                    + u" did not download: no picture at that address"_s;
        co_return bytes;
    } catch (...) {
        qDebug().noquote() << u"Presentation PDF: "_s + url + u" did not download: "_s
                + describeFailure(std::current_exception());
    }
    co_return std::nullopt;
}

// Flag, enabled state and spinner change together here; make() tests the flag as well, because it
// does not depend on the button being disabled.
void PresentationPdfButton::setBusy(bool busy)
{
    _busy = busy;
    setEnabled(!busy);
    _spinner->setVisible(busy);
}

void PresentationPdfButton::make()
{
    // The drawing is asked for at the press, before any waiting, so edits made during the
    // downloads do not reach this document. Without a drawing the click does nothing.
    const std::optional<PresentationDrawing> drawing = _drawing ? _drawing() : std::nullopt;
    if (!drawing || _busy)
        return;
    setBusy(true);
    const AppLocalizations l10n = pageTexts(this);
    const auto source = _scope.read(layoutHolderProvider);
    // All that the job needs is copied into it, today's date included. The button itself is held
    // by a guarded pointer, since it may be deleted during any of the awaits.
    runForOwner(this,
        [self = QPointer(this), source, l10n, drawing = *drawing, id = _projectId, fetch = _fetch,
            deliver = _deliver, today = userToday(_scope)]() -> QCoro::Task<> {
            try {
                const KitchenPresentation presentation
                    = KitchenPresentation::fromJson(co_await source->presentation(id));
                layout::PresentationPictures pictures = co_await picturesOf(fetch, presentation);
                // With the button gone there is no widget to show the result on, so the PDF is not
                // built.
                if (!self)
                    co_return;
                const QByteArray bytes
                    = layout::buildPresentationPdf({ .camera = drawing.camera,
                                                       .presentation = presentation,
                                                       .doc = drawing.doc,
                                                       .specs = drawing.specs,
                                                       .pictures = std::move(pictures),
                                                       .today = today },
                        l10n, PdfFonts::shared().loadTheme());
                co_await deliver(
                    self, bytes, layout::presentationFileName(presentation.title, id, l10n));
            } catch (const PresentationPhotoMissing &) {
                // This handler has to stand before the general one, which would otherwise catch
                // the missing photo too and report it as a request error.
                if (self)
                    SnackBarHelper::showError(self, texts::presPhotoMissing(l10n));
            } catch (...) {
                if (self)
                    SnackBarHelper::showApiError(self, std::current_exception());
            }
            // Reached after success and after both kinds of error, so the button is usable again
            // each time. The pointer is tested anew because the delivery was awaited as well.
            if (self)
                self->setBusy(false);
        });
}
