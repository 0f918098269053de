#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

struct DeadlineBadge;

/// One entry of the upcoming deadlines card: the badge's icon in its colour, the entry's lines
/// (the first bold), and the badge at the end; a click opens the entry's page.
class DeadlineTile : public QWidget {
    Q_OBJECT
public:
    DeadlineTile(const DeadlineBadge &badge, QWidget *leading, const QStringList &lines,
        std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::function<void()> _onTap;
};
