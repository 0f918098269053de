#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;

/// A run of dashboard cards in equal columns, as tall as its content; each column stacks the
/// cards given to it, and a card that grows or folds later keeps its place.
class DashboardMasonry : public QWidget {
    Q_OBJECT
public:
    DashboardMasonry(int columns, int spacing, QWidget *parent = nullptr);

    /// Puts `card` under the cards of `column`.
    void addCard(QWidget *card, int column);
    [[nodiscard]] int columns() const { return int(_columns.size()); }

private:
    QList<QVBoxLayout *> _columns;
};
