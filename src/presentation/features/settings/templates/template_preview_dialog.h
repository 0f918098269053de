#pragma once

#include "ui/dialog.h"

#include <QSize>
#include <QString>

class HtmlPreviewWidget;
class QWidget;

/// The size of the preview's document area in a window of `window`: 85 % of its width, at most
/// 900, and 75 % of its height.
[[nodiscard]] QSize templatePreviewContentSize(const QSize &window);

/// "Preview": a rendered template (a whole HTML document) in the sanitised preview, with an
/// optional header above it (the e-mail's subject); "Close" closes it.
class TemplatePreviewDialog : public ui::Dialog {
    Q_OBJECT
public:
    TemplatePreviewDialog(const QString &html, QWidget *header, QWidget *parent);

    /// Opens the dialog over `context`'s window; it deletes itself once closed.
    static void open(const QString &html, QWidget *header, QWidget *context);

    [[nodiscard]] HtmlPreviewWidget *preview() const { return _preview; }
    [[nodiscard]] QWidget *content() const { return _content; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *_content;
    HtmlPreviewWidget *_preview;
};
