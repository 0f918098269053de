#pragma once

#include "data/models/team/team_member.h"

#include <QWidget>

/// The team members who may join a group, one row each with the person's picture, name and
/// e-mail; a click on a row picks that member.
class AddParticipantPicker : public QWidget {
    Q_OBJECT
public:
    explicit AddParticipantPicker(const QList<TeamMember> &candidates, QWidget *parent = nullptr);

signals:
    void picked(const TeamMember &member);
};
