#pragma once

#include <QWidget>

#include <functional>

/// A plain area that runs its action on a left click released over it, with the pointing hand
/// while it has one; what it shows is laid out in it by its owner.
class TapArea : public QWidget {
    Q_OBJECT
public:
    explicit TapArea(std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onTap;
};
