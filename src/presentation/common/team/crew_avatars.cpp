/*
 * Builds a crew's row of overlapping pictures once, in the constructor; the crew is not kept, so a
 * changed crew needs a new widget. The constructor, sizeFor and moreText all work from the crew's
 * size and the same constants, so the fixed size, the child positions and the "+n" text agree.
 */
#include "presentation/common/team/crew_avatars.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include <QLabel>

#include <algorithm>

CrewAvatars::CrewAvatars(const QList<User> &crew, QWidget *parent)
    : QWidget(parent)
    , _more(moreText(crew.size()))
{
    setFixedSize(sizeFor(crew.size()));
    const qsizetype shown = std::min<qsizetype>(crew.size(), kShown);
    for (qsizetype i = 0; i < shown; ++i) {
        const User &user = crew.at(i);
        auto *avatar = new UserAvatar({ .avatarUrl = user.avatar.value_or(QString()),
                                          .name = user.name,
                                          .radius = 11,
                                          .borderColor = argb(fixedcolors::kWhite),
                                          .borderWidth = 1.5 },
            this);
        // A picture is 22 wide but starts 15 after the one before, so neighbours overlap by 7: x
        // is 0, 15 and 30. The radius of 11 above is half of kDiameter and has to change with it.
        avatar->setGeometry(int(i) * kStep, 0, kDiameter, kDiameter);
    }
    // The "+n" disc lies over the third picture, as each picture lies over the one before.
    if (!_more.isEmpty()) {
        auto *more = new QLabel(_more, this);
        more->setAlignment(Qt::AlignCenter);
        more->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2;"
                                           " border: 1.5px solid %2; border-radius: 11px;"
                                           " font-size: 9px; font-weight: bold;"
                                           " padding: 0px; margin: 0px; }")
                                .arg(argb(fixedcolors::kWhite, 64).name(QColor::HexArgb),
                                    argb(fixedcolors::kWhite).name()));
        more->setGeometry(kShown * kStep, 0, kDiameter, kDiameter);
    }
}

QSize CrewAvatars::sizeFor(qsizetype crewSize)
{
    if (crewSize <= 0)
        return {};
    // For five users: 22 + 15 * 2 = 52 for three pictures, plus 15 for the disc, gives 67. That is
    // where the disc ends, as it starts at 45 and is 22 wide.
    const qsizetype shown = std::min<qsizetype>(crewSize, kShown);
    int width = kDiameter + kStep * int(shown - 1);
    if (crewSize > kShown)
        width += kStep;
    return { width, kDiameter };
}

QString CrewAvatars::moreText(qsizetype crewSize)
{
    return crewSize > kShown ? QStringLiteral("+%1").arg(crewSize - kShown) : QString();
}
