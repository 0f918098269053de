#pragma once

#include <QList>
#include <QWidget>

/// A run of dashboard cards in equal columns, as tall as its content: each card goes to the top
/// of the shortest column so far, the leftmost on a tie.
class DashboardMasonry : public QWidget {
    Q_OBJECT
public:
    DashboardMasonry(int columns, int spacing, QWidget *parent = nullptr);

    /// Takes `card` as the next one of the run.
    void addCard(QWidget *card);
    [[nodiscard]] int columns() const { return _columns; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int columnWidth(int width) const;
    [[nodiscard]] QList<int> heightsAt(int columnWidth) const;
    void place();
    void relayout();

    int _columns;
    int _spacing;
    QList<QWidget *> _cards;
};
