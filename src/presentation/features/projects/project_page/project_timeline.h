#pragma once

#include "data/models/projects/project_activity.h"

#include <QList>
#include <QString>
#include <QWidget>

class QVBoxLayout;
class SearchField;

/// The entries whose title, description or user's name contains the query, in any case; all
/// of them for an empty query.
QList<ProjectActivity> filteredActivities(
    const QList<ProjectActivity> &activities, const QString &query);
/// The from-and-to stages of a stage change, when its metadata names both as texts.
std::optional<std::pair<QString, QString>> stageChangeStages(const ProjectActivity &activity);

/// The project's activity log as a line of entries, with a search box once it is long. The
/// query survives new entries.
class ProjectTimeline : public QWidget {
    Q_OBJECT
public:
    explicit ProjectTimeline(QWidget *parent = nullptr);

    void setActivities(QList<ProjectActivity> activities);

private:
    void showEntries();

    QList<ProjectActivity> _activities;
    QString _query;
    SearchField *_search;
    QWidget *_list = nullptr;
    QVBoxLayout *_layout;
};
