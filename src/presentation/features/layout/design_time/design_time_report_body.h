#pragma once

#include "data/models/team/design_time.h"

#include <QWidget>

/// The loaded report: its total and sessions, the note when it is only the user's own time, the
/// designers (company-wide reports only), the projects, and how the time is counted; an empty
/// state when nothing was counted.
class DesignTimeReportBody : public QWidget {
    Q_OBJECT

public:
    explicit DesignTimeReportBody(const DesignTimeReport &report, QWidget *parent = nullptr);

private:
    QWidget *table(const QString &name, const QString &title, const QString &firstHeader,
        const QList<DesignTimeRow> &rows, const QString &unnamed);
};
