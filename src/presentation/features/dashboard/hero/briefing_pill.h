#pragma once

#include <QWidget>

#include <functional>

/// A pill of the hero's briefing: a fixed-size widget whose whole face is one tap target, for
/// the mouse (a left click released on it) and the keyboard (Return, Enter or Space).
class BriefingPill : public QWidget {
    Q_OBJECT
public:
    explicit BriefingPill(QWidget *parent = nullptr);

    void setOnTap(std::function<void()> onTap) { _onTap = std::move(onTap); }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> _onTap;
};
