#pragma once

#include <QWidget>

class QGraphicsView;
class QStackedLayout;
class PreviewModeHeader;
class QuotePdfCustomizerForm;
class RealPdfPreview;
class SamplePageFrame;

namespace ui {
class SegmentedButton;
}

/// The preview beside the settings of a wide window: the mode switch, the zoom buttons of the
/// sample page, and the sample page in a pan-and-zoom view or the live document.
class CustomizerPreviewPanel : public QWidget {
    Q_OBJECT
public:
    explicit CustomizerPreviewPanel(QuotePdfCustomizerForm &form, QWidget *parent = nullptr);

    /// Shows the form's mode, settings and data as they are now.
    void refresh();
    /// Scales the sample page by the form's zoom, with no panning left.
    void applyZoom();

    [[nodiscard]] SamplePageFrame *samplePage() const { return _sample; }
    /// The live document while the mode is "real"; none otherwise.
    [[nodiscard]] RealPdfPreview *realPreview() const { return _real; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitSample();

    QuotePdfCustomizerForm &_form;
    QStackedLayout *_stack;
    QGraphicsView *_viewer;
    SamplePageFrame *_sample;
    RealPdfPreview *_real = nullptr;
    QWidget *_zoomButtons;
    ui::SegmentedButton *_modeToggle;
    PreviewModeHeader *_header = nullptr;
};
