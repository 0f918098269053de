#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;

/// Fourteen days to choose from: a week before today, today, and six days after it. The chosen
/// day is filled with the primary colour; today, when not chosen, is framed.
class RouteDayStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDaysBefore = 7;
    static constexpr int kDays = 14;

    RouteDayStrip(QDate today, QDate selected, QWidget *parent = nullptr);

    void setSelected(QDate day);
    [[nodiscard]] QDate selected() const { return _selected; }
    /// The cell of the day `index` places from the first (0 to 13).
    [[nodiscard]] QAbstractButton *cell(int index) const;

signals:
    void daySelected(QDate day);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();

    QDate _today;
    QDate _selected;
    QHBoxLayout *_row;
    QList<QAbstractButton *> _cells;
};
