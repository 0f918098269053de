#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QuotePdfCustomizerForm;
class SamplePdfPage;

namespace ui {
class SegmentedButton;
}

/// The sample page of the form's settings and data, as wide as it may be up to 520 pixels and
/// as tall as the page format (or its content) makes it; its elements' taps go to the form.
class SamplePageFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 520;

    explicit SamplePageFrame(QuotePdfCustomizerForm &form, QWidget *parent = nullptr);

    /// Shows the form's settings and data as they are now.
    void refresh();
    /// The frame at `width` (at most kMaxWidth), with the page format's height.
    void fitWidth(int width);
    [[nodiscard]] SamplePdfPage *page() const { return _page; }

private:
    QuotePdfCustomizerForm &_form;
    SamplePdfPage *_page;
};

/// The switch between the sample page ("editor") and the live document ("real").
ui::SegmentedButton *previewModeToggle(
    const QWidget *context, const QString &mode, std::function<void(const QString &)> choose);
