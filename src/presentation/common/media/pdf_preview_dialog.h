#pragma once

#include "ui/modal_overlay.h"

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QString>

#include <functional>

class QScrollArea;
class PdfPageView;

/// The platform facilities the preview hands the document to.
struct PdfPreviewServices {
    /// Prints the ready bytes under the job name; throws on failure.
    std::function<void(const QByteArray &bytes, const QString &fileName)> print;
    /// Where the user wants the document written, asked with `fileName` as the suggestion; empty
    /// when the user cancels.
    std::function<QString(QWidget *parent, const QString &fileName)> chooseSavePath;

    /// The system print dialog and the save-as dialog.
    static PdfPreviewServices system();
};

/// A finished PDF full-window with zoom, print and share (save as); it never changes the bytes.
class PdfPreviewDialog : public ui::ModalOverlay {
    Q_OBJECT
public:
    PdfPreviewDialog(QByteArray bytes, QString fileName,
        PdfPreviewServices services = PdfPreviewServices::system(), QWidget *parent = nullptr);

    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 4.0;
    static constexpr double kZoomStep = 0.25;

    [[nodiscard]] double zoom() const { return _zoom; }
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void print();
    void share();

    [[nodiscard]] PdfPageView *pageView() const { return _pages; }
    [[nodiscard]] QScrollArea *body() const { return _body; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildTopBar();
    void paintInTheme();
    void setZoom(double zoom);
    void layoutPages();

    QByteArray _bytes;
    QString _fileName;
    PdfPreviewServices _services;
    double _zoom = 1.0;
    QScrollArea *_body;
    QWidget *_loader;
    PdfPageView *_pages = nullptr;
    int _laidOutWidth = -1;
};

/// Shows the preview over the whole window of `context` once what the caller changed on screen
/// has been drawn; completes when the preview closes, at once when `context` went away.
QCoro::Task<> showPdfPreviewDialog(QWidget *context, QString fileName, QByteArray bytes,
    std::function<void()> onBeforePreview = {},
    PdfPreviewServices services = PdfPreviewServices::system());
