#pragma once

#include <QString>
#include <QWidget>

/// A project's code on a primary-coloured pill, selectable for copying.
class ProjectCodeBadge : public QWidget {
    Q_OBJECT
public:
    explicit ProjectCodeBadge(const QString &code, bool large = false, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
