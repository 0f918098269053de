/*
 * Draws a round avatar: the loaded picture, or else initials on a coloured disc. Initials and
 * colours are derived from the name alone, through a stable hash into a fixed palette, with theme
 * colours for a blank name. The picture child reports each change of its state, which triggers a
 * repaint, and paintEvent then decides between picture and initials. Until a picture has loaded,
 * or when it fails, the initials are what shows.
 */
#include "presentation/common/widgets/images/user_avatar.h"

#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/images/covering_image.h"
#include "presentation/common/widgets/images/network_image_cache.h"

#include "ui/network_picture.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct NamePair {
    QRgb background;
    QRgb text;
};

// Each row pairs a light ground with a dark text of the same hue. Adding, removing or reordering
// rows gives existing names other colours, as the hash is taken modulo the row count.
constexpr std::array<NamePair, 10> kNamePalette { {
    { fixedcolors::kBlue100, fixedcolors::kBlue700 },
    { fixedcolors::kGreen100, fixedcolors::kGreen700 },
    { fixedcolors::kOrange100, fixedcolors::kOrange700 },
    { fixedcolors::kPurple100, fixedcolors::kPurple700 },
    { fixedcolors::kTeal100, fixedcolors::kTeal700 },
    { fixedcolors::kPink100, fixedcolors::kPink700 },
    { fixedcolors::kIndigo100, fixedcolors::kIndigo700 },
    { fixedcolors::kCyan100, fixedcolors::kCyan700 },
    { fixedcolors::kAmber100, fixedcolors::kAmber700 },
    { fixedcolors::kDeepPurple100, fixedcolors::kDeepPurple700 },
} };

// FNV-1a over the UTF-16 units: the same index for a name in every run and on every machine.
quint32 stableHash(const QString &text)
{
    quint32 hash = 2166136261u;
    for (const QChar unit : text) {
        hash ^= unit.unicode();
        // The product wraps modulo 2^32, which unsigned arithmetic defines and the hash relies on.
        hash *= 16777619u;
    }
    return hash;
}

QString firstLetterOf(const QString &word)
{
    // A character outside the basic plane takes two UTF-16 units; cutting after the first would
    // leave half a character.
    const int length = word.size() > 1 && word.at(0).isHighSurrogate() ? 2 : 1;
    return word.left(length).toUpper();
}

// The radius excludes any border, so the presets from 14 to 56 give avatars 28 to 112 pixels wide.
UserAvatar *named(qreal radius, const QString &avatarUrl, const QString &name, QWidget *parent)
{
    return new UserAvatar({ .avatarUrl = avatarUrl, .name = name, .radius = radius }, parent);
}

} // namespace

UserAvatar::UserAvatar(Args args, QWidget *parent)
    : QWidget(parent)
    , _args(std::move(args))
    , _picture(new ui::NetworkPicture(_args.loader ? _args.loader : &networkImageCache(), this))
{
    setObjectName(u"userAvatar"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The size is fixed here once, from arguments that do not change afterwards.
    setFixedSize(sizeHint());
    // QWidget::update has several overloads, so the one without arguments must be named.
    connect(_picture, &ui::NetworkPicture::changed, this, qOverload<>(&QWidget::update));
    _picture->setUrl(_args.avatarUrl);
}

UserAvatar *UserAvatar::xs(const QString &avatarUrl, const QString &name, QWidget *parent)
{
    return named(14, avatarUrl, name, parent);
}

UserAvatar *UserAvatar::small(const QString &avatarUrl, const QString &name, QWidget *parent)
{
    return named(18, avatarUrl, name, parent);
}

UserAvatar *UserAvatar::medium(const QString &avatarUrl, const QString &name, QWidget *parent)
{
    return named(24, avatarUrl, name, parent);
}

UserAvatar *UserAvatar::large(const QString &avatarUrl, const QString &name, QWidget *parent)
{
    return named(40, avatarUrl, name, parent);
}

UserAvatar *UserAvatar::xl(const QString &avatarUrl, const QString &name, QWidget *parent)
{
    return named(56, avatarUrl, name, parent);
}

QString UserAvatar::initialsOf(const QString &name)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    const QStringList words = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return u"?"_s;
    if (words.size() == 1)
        return firstLetterOf(words.first());
    // Middle words are skipped: "ada de vries" gives "AV".
    return firstLetterOf(words.first()) + firstLetterOf(words.last());
}

std::optional<int> UserAvatar::paletteIndexOf(const QString &name)
{
    if (name.trimmed().isEmpty())
        return std::nullopt;
    // The name is hashed exactly as given, so case and spacing count; trimming serves only the
    // blank test above. The result lies between 0 and 9.
    return int(stableHash(name) % kNamePalette.size());
}

QColor UserAvatar::backgroundColorOf(const QString &name)
{
    if (const std::optional<int> index = paletteIndexOf(name))
        return QColor::fromRgba(kNamePalette[size_t(*index)].background);
    // Read from the theme on each call, so a blank name's avatar takes the theme in force when it
    // is painted.
    return ui::theme().colors.primaryContainer;
}

QColor UserAvatar::textColorOf(const QString &name)
{
    if (const std::optional<int> index = paletteIndexOf(name))
        return QColor::fromRgba(kNamePalette[size_t(*index)].text);
    return ui::theme().colors.onPrimaryContainer;
}

qreal UserAvatar::initialsFontSize(const QString &initials, qreal radius)
{
    // A surrogate pair is two units but one letter. At radius 24 one letter gets 19.2 and two get
    // 14.4, which paintEvent rounds to 19 and 14.
    const bool one
        = initials.size() == 1 || (initials.size() == 2 && initials.at(0).isHighSurrogate());
    return radius * (one ? 0.8 : 0.6);
}

bool UserAvatar::showsPicture() const
{
    return _picture->state() == ui::NetworkPicture::State::Loaded;
}

QSize UserAvatar::sizeHint() const
{
    // A border needs both a colour and a positive width, the same test as in paintEvent; the two
    // must agree or the circle would not fit the widget.
    const bool bordered = _args.borderColor && _args.borderWidth > 0;
    // The border is added on both sides: radius 18 with a border of 2 gives 36 + 4 = 40. Rounding
    // up keeps a fractional radius from being cut off.
    const int side = qCeil(2 * _args.radius + (bordered ? 2 * _args.borderWidth : 0));
    return { side, side };
}

void UserAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const bool bordered = _args.borderColor && _args.borderWidth > 0;
    const qreal inset = bordered ? _args.borderWidth : 0;
    if (bordered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*_args.borderColor);
        // The border is a full disc in its colour; the inner circle painted over it leaves only
        // the ring visible. It has to be drawn before the clip is set, which would cut the ring
        // away.
        painter.drawEllipse(QRectF(rect()));
    }
    const QRectF circle(inset, inset, 2 * _args.radius, 2 * _args.radius);
    QPainterPath clip;
    clip.addEllipse(circle);
    painter.setClipPath(clip);
    if (showsPicture()) {
        drawCoveringImage(painter, circle, _picture->image());
        return;
    }
    // A given background replaces only the disc's colour; the text colour still follows the name.
    painter.fillPath(clip, _args.backgroundColor.value_or(backgroundColorOf(_args.name)));
    const QString initials = initialsOf(_args.name);
    const ui::Theme &t = ui::theme();
    QFont font = t.font(t.text.titleMedium);
    // A font's pixel size must be above zero, which a tiny radius would otherwise round down to.
    font.setPixelSize(qMax(1, qRound(initialsFontSize(initials, _args.radius))));
    font.setWeight(QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    painter.setFont(font);
    painter.setPen(textColorOf(_args.name));
    // Avatars stand in every row of the client tables: the initials are shaped once.
    if (LaidOutLine::canHold(initials))
        _initials.paint(painter, circle, Qt::AlignCenter, initials);
    else
        painter.drawText(circle, Qt::AlignCenter, initials);
}
