#pragma once

#include "data/models/projects/project_checklist.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

class QVBoxLayout;

/// The changes made to a checklist, newest first: the three latest, and all of them once
/// expanded from the header or the "See more" button; each entry's time is told from `now`, the
/// user's.
class ChecklistHistorySection : public QWidget {
    Q_OBJECT
public:
    ChecklistHistorySection(
        QList<ChecklistHistoryEntry> entries, QDateTime now, QWidget *parent = nullptr);

    [[nodiscard]] bool isExpanded() const { return _expanded; }
    void setExpanded(bool expanded);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void render();

    QList<ChecklistHistoryEntry> _entries;
    QDateTime _now;
    bool _expanded = false;
    QWidget *_header = nullptr;
    QWidget *_body = nullptr;
};
