#pragma once

#include <QFrame>

/// A card of a list that a tap opens, a long press selects and a secondary click asks the menu
/// of; in selection mode only taps count. Rounded, tinted while selected. What each gesture does
/// is the owner's.
class PressableCard : public QFrame {
    Q_OBJECT
signals:
    void tapped();
    void longPressed();
    /// The card's menu button was pressed, or the card was clicked with the secondary button.
    void menuRequested(const QPoint &globalPosition);

protected:
    PressableCard(bool selected, bool selectionMode, QWidget *parent = nullptr);

    [[nodiscard]] bool isSelected() const { return _selected; }
    [[nodiscard]] bool inSelectionMode() const { return _selectionMode; }
    /// Where a secondary click opens the menu; at the pointer unless the card says otherwise.
    [[nodiscard]] virtual QPoint menuPositionFor(const QPoint &pointer) const { return pointer; }

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool _selected;
    bool _selectionMode;
};
