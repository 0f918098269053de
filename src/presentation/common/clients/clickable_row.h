#pragma once

#include <QWidget>

#include <functional>

/// A row the mouse picks as a whole, not only through its controls; none without an action.
class ClickableRow : public QWidget {
    Q_OBJECT
public:
    explicit ClickableRow(std::function<void()> onClick, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onClick;
};
