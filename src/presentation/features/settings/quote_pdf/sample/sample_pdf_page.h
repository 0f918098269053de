#pragma once

#include "presentation/features/settings/quote_pdf/sample/sample_page_inputs.h"

#include <QWidget>

/// A sample quote drawn with the settings being edited, on a white page of the page format's
/// proportions (Letter 8.5 by 11, otherwise 210 by 297) that grows when its content needs more
/// height. Each block is an element of the page: a click on it hands its key to `onElementTap`,
/// and the selected element is framed.
class SamplePdfPage : public QWidget {
    Q_OBJECT
public:
    explicit SamplePdfPage(QWidget *parent = nullptr);

    void showInputs(const SamplePageInputs &inputs);

    /// Page width over page height for the settings' page format.
    [[nodiscard]] static qreal aspectRatio(const QString &pageFormat);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void keepPageHeight();
    void rebuild(const std::optional<QString> &shownSelection);

    SamplePageInputs _inputs;
    qreal _aspect;
    QWidget *_sheet = nullptr;
};
