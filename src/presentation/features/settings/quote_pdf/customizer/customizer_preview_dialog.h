#pragma once

#include "ui/modal_overlay.h"

#include <QString>

class QStackedLayout;
class QuotePdfCustomizerForm;
class RealPdfPreview;
class SamplePageFrame;
class QScrollArea;

/// The preview of a narrow window: 560 pixels wide and 85 % of the window's height, with a
/// mode of its own that starts from the form's; the sample page scrolls and does not zoom.
class CustomizerPreviewDialog : public ui::ModalOverlay {
    Q_OBJECT
public:
    CustomizerPreviewDialog(QuotePdfCustomizerForm &form, QWidget *parent);

    /// Shows the form's settings and data as they are now.
    void refresh();
    void setMode(const QString &mode);

    [[nodiscard]] const QString &mode() const { return _mode; }
    [[nodiscard]] SamplePageFrame *samplePage() const { return _sample; }
    [[nodiscard]] RealPdfPreview *realPreview() const { return _real; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QuotePdfCustomizerForm &_form;
    QString _mode;
    QStackedLayout *_stack;
    QScrollArea *_scroll;
    SamplePageFrame *_sample;
    RealPdfPreview *_real = nullptr;
};
