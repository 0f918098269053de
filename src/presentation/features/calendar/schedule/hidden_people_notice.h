#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

// A band above the week schedule naming the members the team filter hides although they have
// work of the chosen types, with a button that shows them again.
class HiddenPeopleNotice : public QWidget {
    Q_OBJECT
public:
    explicit HiddenPeopleNotice(
        const QList<std::pair<QString, qint64>> &people, QWidget *parent = nullptr);

signals:
    void showRequested(const QList<qint64> &userIds);
};
