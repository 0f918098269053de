#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;
class QuotePdfCustomizerForm;

namespace ui {
class Button;
class CircularProgress;
} // namespace ui

/// The PDF logo of the form's settings, apart from the company logo: its thumbnail, and
/// buttons to upload another and to remove it. The logo's address changes only the working
/// settings; it is stored with the form.
class PdfLogoBlock : public QWidget {
    Q_OBJECT
public:
    explicit PdfLogoBlock(QuotePdfCustomizerForm &form, QWidget *parent = nullptr);

    /// Shows the form's settings and logo as they are now.
    void refresh();
    void uploadPdfLogo();
    void removePdfLogo();

    [[nodiscard]] bool isUploading() const { return _isUploading; }

private:
    QCoro::Task<> upload();

    QuotePdfCustomizerForm &_form;
    bool _isUploading = false;
    QLabel *_thumbnail;
    QWidget *_placeholder;
    ui::Button *_upload;
    ui::CircularProgress *_uploading;
    ui::Button *_remove;
};
