#pragma once

#include "data/models/team/team_member.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

/// A badge of the member card: its text on a rounded tint of its colour. The colour is taken
/// from the theme in force when it is painted.
struct TeamCardBadge {
    enum class Kind { role, you, timeClock, blocked };
    Kind kind = Kind::role;
    QString text;
    QFont font;
    QRect rect;
};

/// A line under the e-mail: an icon and the facility's or department's name.
struct TeamCardLine {
    QString icon;
    QString text;
    QFont font;
    QRect rect;
};

/// One member card laid out at a width, every part placed from the card's top left corner.
/// From 480 pixels of window the badges sit beside the name and the role before the menu;
/// below it they wrap under the name, past the avatar.
struct TeamCardLayout {
    static constexpr int kAvatarRadius = 20;

    int height = 0;
    QRect avatar;
    QString name;
    QStringList nameLines;
    QFont nameFont;
    QRect nameRect;
    QString email;
    QFont emailFont;
    QRect emailRect;
    std::optional<TeamCardLine> facility;
    std::optional<TeamCardLine> department;
    TeamCardBadge role;
    /// You, time clock and blocked, in that order, each when it applies.
    QList<TeamCardBadge> badges;
    /// Empty when the member has no menu.
    QRect menu;

    /// `base` is the font the card's small texts are sized from.
    static TeamCardLayout of(const AppLocalizations &l10n, const TeamMember &member, bool isSelf,
        bool hasMenu, bool narrow, int width, const QFont &base);
};
