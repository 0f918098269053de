#pragma once

#include "data/models/identity/user.h"

#include <QList>
#include <QWidget>

/// A crew as overlapping round pictures: the first three users, 15 px apart, and a "+n" disc
/// for the others.
class CrewAvatars : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShown = 3;
    static constexpr int kStep = 15;
    static constexpr int kDiameter = 22;

    CrewAvatars(const QList<User> &crew, QWidget *parent);

    /// 22 high; 22 + 15 per further picture, plus 15 for the "+n" disc.
    [[nodiscard]] static QSize sizeFor(qsizetype crewSize);
    /// "+n" for the users not shown; empty when all are.
    [[nodiscard]] static QString moreText(qsizetype crewSize);

private:
    QString _more;
};
