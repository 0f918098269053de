#pragma once

#include <QWidget>

class QVariantAnimation;

/// A row of dots, one per page; the current one wider and in the full primary colour, the
/// change from one to the next drawn over 200 ms.
class PageDots : public QWidget {
    Q_OBJECT

public:
    PageDots(int count, QWidget *parent = nullptr);

    void setCurrent(int index);
    [[nodiscard]] int current() const { return _current; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _count;
    int _current = 0;
    int _previous = 0;
    QVariantAnimation *_change;
};
