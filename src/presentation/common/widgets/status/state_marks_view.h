#pragma once

#include "presentation/common/widgets/status/state_mark.h"

#include <QList>
#include <QWidget>

/// Status marks in rows that wrap within the width they are given (12 apart, rows 4 apart).
class StateMarksView : public QWidget {
    Q_OBJECT
public:
    explicit StateMarksView(QList<StateMark> marks = {}, QWidget *parent = nullptr);

    void setMarks(QList<StateMark> marks);
    [[nodiscard]] const QList<StateMark> &marks() const { return _marks; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<StateMark> _marks;
};
