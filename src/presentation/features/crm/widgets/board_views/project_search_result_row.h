#pragma once

#include "data/models/project.h"

#include <QAbstractButton>

/// One match of the project search: the project's code, title and client on a card; a click
/// chooses it. It takes no focus, so a click while the field loses it still counts.
class ProjectSearchResultRow : public QAbstractButton {
    Q_OBJECT
public:
    explicit ProjectSearchResultRow(const Project &project, QWidget *parent = nullptr);

    [[nodiscard]] const Project &project() const { return _project; }
    QSize sizeHint() const override;

signals:
    void chosen();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Project _project;
};
