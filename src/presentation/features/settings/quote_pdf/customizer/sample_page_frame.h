#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QuotePdfCustomizerForm;

namespace ui {
class SegmentedButton;
}

/// The page of the sample preview: a white sheet with a margin and a shadow, as wide as it may
/// be up to 520 pixels and as tall as the page format makes it, showing the form's sample page.
class SamplePageFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 520;

    explicit SamplePageFrame(QuotePdfCustomizerForm &form, QWidget *parent = nullptr);

    /// Shows the form's settings and data as they are now.
    void refresh();
    /// The frame at `width` (at most kMaxWidth), with the page format's height.
    void fitWidth(int width);
    [[nodiscard]] double aspect() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

private:
    QuotePdfCustomizerForm &_form;
    QWidget *_page;
};

/// The switch between the sample page ("editor") and the live document ("real").
ui::SegmentedButton *previewModeToggle(
    const QWidget *context, const QString &mode, std::function<void(const QString &)> choose);
