#pragma once

#include <QWidget>

class QLabel;
namespace ui {
class Button;
class IconButton;
} // namespace ui

/// The bar shown while the board is in selection mode: the count, "Select all" or "Deselect
/// all", and a close button.
class ProjectSelectionBar : public QWidget {
    Q_OBJECT
public:
    explicit ProjectSelectionBar(QWidget *parent = nullptr);

    /// `coversShown`: as many projects are picked as are shown, so the button deselects.
    void setSelection(int count, bool coversShown);

signals:
    void selectAllPressed();
    void deselectAllPressed();
    void closePressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *_count;
    ui::Button *_toggle;
    ui::IconButton *_close;
    int _selected = 0;
    bool _coversShown = false;
};
