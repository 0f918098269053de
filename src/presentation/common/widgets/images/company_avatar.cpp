#include "presentation/common/widgets/images/company_avatar.h"

#include "presentation/common/widgets/images/covering_image.h"
#include "presentation/common/widgets/images/network_image_cache.h"

#include "ui/network_picture.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

CompanyAvatar::CompanyAvatar(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _picture(new ui::NetworkPicture(_args.loader ? _args.loader : &networkImageCache(), this))
{
    setObjectName(u"companyAvatar"_s);
    setFixedSize(sizeHint());
    connect(_picture, &ui::NetworkPicture::changed, this, qOverload<>(&QWidget::update));
    _picture->setUrl(_args.logoUrl);
}

CompanyAvatar *CompanyAvatar::large(const QString &logoUrl, const QString &name, QWidget *parent)
{
    return new CompanyAvatar({ .logoUrl = logoUrl, .name = name, .radius = 40 }, parent);
}

QString CompanyAvatar::initialOf(const QString &name)
{
    if (name.isEmpty())
        return u"?"_s;
    const int length = name.size() > 1 && name.at(0).isHighSurrogate() ? 2 : 1;
    return name.left(length).toUpper();
}

bool CompanyAvatar::showsPicture() const
{
    return _picture->state() == ui::NetworkPicture::State::Loaded;
}

QSize CompanyAvatar::sizeHint() const
{
    const int side = qCeil(2 * _args.radius);
    return { side, side };
}

void CompanyAvatar::paintEvent(QPaintEvent *)
{
    const ui::Theme &t = ui::theme();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF circle(0, 0, 2 * _args.radius, 2 * _args.radius);
    const QColor background = _args.backgroundColor.value_or(t.colors.primaryContainer);
    if (showsPicture()) {
        QPainterPath clip;
        clip.addEllipse(circle);
        painter.fillPath(clip, background);
        painter.setClipPath(clip);
        drawCoveringImage(painter, circle, _picture->image());
        return;
    }
    // While the logo loads or after it failed the initial sits on a square, as without a logo
    // it sits on a circle.
    const bool square = _picture->state() != ui::NetworkPicture::State::None;
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    if (square)
        painter.drawRect(circle);
    else
        painter.drawEllipse(circle);
    QFont font = t.font(t.text.titleMedium);
    font.setPixelSize(qMax(1, qRound(0.7 * _args.radius)));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(_args.foregroundColor.value_or(t.colors.onPrimaryContainer));
    painter.drawText(circle, Qt::AlignCenter, initialOf(_args.name));
}
