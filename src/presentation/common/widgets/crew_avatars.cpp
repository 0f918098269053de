/*
 * Shows the first kShown members of a crew as a row of avatar child widgets and paints a disc with
 * the number left over after them. Size, avatars and text are all fixed in the constructor from
 * the list given there.
 */
#include "presentation/common/widgets/crew_avatars.h"

#include "presentation/common/widgets/user_avatar.h"

#include <QPainter>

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
                                          .borderColor = QColor(Qt::white),
                                          .borderWidth = 1.5 },
            this);
        avatar->setGeometry(int(i) * kStep, 0, kDiameter, kDiameter);
    }
}

QSize CrewAvatars::sizeFor(qsizetype crewSize)
{
    // Without this an empty crew would get a width of kDiameter - kStep.
    if (crewSize <= 0)
        return {};
    const qsizetype shown = std::min<qsizetype>(crewSize, kShown);
    // Each avatar past the first adds one step and the disc one more: kShown + 2 members give
    // kDiameter + kStep * kShown.
    int width = kDiameter + kStep * int(shown - 1);
    if (crewSize > kShown)
        width += kStep;
    return { width, kDiameter };
}

QString CrewAvatars::moreText(qsizetype crewSize)
{
    return crewSize > kShown ? QStringLiteral("+%1").arg(crewSize - kShown) : QString();
}

void CrewAvatars::paintEvent(QPaintEvent *)
{
    if (_more.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Starts one step after the last avatar's left edge; 0.75 is half the pen's width, which keeps
    // the ring inside the widget.
    const QRectF disc(kShown * kStep + 0.75, 0.75, kDiameter - 1.5, kDiameter - 1.5);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(255, 255, 255, qRound(0.25 * 255)));
    painter.drawEllipse(disc);
    QFont font = this->font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(disc, Qt::AlignCenter, _more);
}
