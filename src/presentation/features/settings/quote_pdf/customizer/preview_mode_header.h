#pragma once

#include <QWidget>

class QHBoxLayout;

namespace ui {
class SegmentedButton;
}

/// The row on top of a preview: its icon, the switch between the sample and the live document,
/// and the buttons at its end. Where the row cannot show the switch's labels whole, the switch
/// takes a line of its own under the row.
class PreviewModeHeader : public QWidget {
    Q_OBJECT
public:
    PreviewModeHeader(
        QWidget *icon, ui::SegmentedButton *toggle, QWidget *trailing, QWidget *parent = nullptr);

    /// Places the switch again, as after a change of what the row's end shows.
    void arrange();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *_icon;
    ui::SegmentedButton *_toggle;
    QWidget *_trailing;
    QHBoxLayout *_row;
    QHBoxLayout *_below;
    bool _stacked = false;
};
