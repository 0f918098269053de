#include "presentation/features/administration/backoffice/live_event_list.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/time/time_ago.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/backoffice/backoffice_styles.h"

#include "ui/card.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBackofficeFadeMs = 600;
constexpr int kEmojiPixels = 18;
constexpr qreal kTagWash = 0.15;
constexpr qreal kTagRadius = 8;

QFont emojiFont()
{
    QFont font = ui::theme().font(ui::theme().text.bodyMedium);
    font.setPixelSize(kEmojiPixels);
    return font;
}

QFont tagFont()
{
    return ui::theme().font(ui::theme().text.bodySmall.withWeight(600));
}

QFont smallFont()
{
    return ui::theme().font(ui::theme().text.bodySmall);
}

QSizeF emojiBox(const QFont &font)
{
    return { kEmojiPixels * 1.5, QFontMetricsF(font).height() };
}

} // namespace

LiveEventTile::LiveEventTile(const AdminLiveFeedEvent &event, QPixmap emoji, QWidget *parent)
    : QWidget(parent)
    , _event(event)
    , _emojiFont(emojiFont())
    , _tagFont(tagFont())
    , _smallFont(smallFont())
{
    const BackofficeEventStyle style = backofficeEventStyle(event.type);
    _emoji = style.emoji;
    _emojiPicture = std::move(emoji);
    _color = style.color;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LiveEventTile::setDividerAbove(bool divider)
{
    if (divider == _dividerAbove)
        return;
    _dividerAbove = divider;
    update();
}

void LiveEventTile::setOpacity(qreal opacity)
{
    _opacity = opacity;
    update();
}

void LiveEventTile::showAge(const QDateTime &now)
{
    const QString age = _event.createdAt
        ? timeAgo(_event.createdAt->toQDateTime().toLocalTime(), now, u"en"_s)
        : QString();
    if (age == _age)
        return;
    _age = age;
    _heights.clear();
    updateGeometry();
    update();
}

LiveEventTile::Geometry LiveEventTile::geometryAt(int width) const
{
    const ui::Spacing &spacing = ui::theme().spacing;
    const QFontMetricsF emoji(_emojiFont);
    const QFontMetricsF tag(_tagFont);
    const QFontMetricsF small(_smallFont);
    Geometry shape;
    const qreal top = spacing.sm;
    qreal left = spacing.lg;
    // Every emoji in a column of one width, so that the tags and messages line up.
    shape.emoji = QRectF(QPointF(left, top), emojiBox(_emojiFont));
    left = shape.emoji.right() + spacing.md;
    const qreal ageWidth = _age.isEmpty() ? 0 : small.horizontalAdvance(_age);
    const qreal right = width - spacing.lg;
    shape.age = QRectF(right - ageWidth, top, ageWidth, small.height());
    const qreal textRight = _age.isEmpty() ? right : shape.age.left() - spacing.sm;
    const qreal textWidth = std::max<qreal>(0, textRight - left);
    const qreal tagWidth
        = std::min(textWidth, tag.horizontalAdvance(_event.typeLabel) + 2 * spacing.sm);
    shape.tag = QRectF(left, top, tagWidth, tag.height() + 2 * spacing.xxs);
    const QRectF message
        = small.boundingRect(QRectF(left, 0, textWidth, 1e6), Qt::TextWordWrap, _event.message);
    shape.message = QRectF(left, shape.tag.bottom() + spacing.xs, textWidth, message.height());
    return shape;
}

int LiveEventTile::heightForWidth(int width) const
{
    const auto measured = _heights.constFind(width);
    if (measured != _heights.constEnd())
        return *measured;
    const Geometry shape = geometryAt(width);
    const qreal bottom = std::max(shape.emoji.bottom(), shape.message.bottom());
    const int height = int(std::ceil(bottom + ui::theme().spacing.sm));
    _heights.insert(width, height);
    return height;
}

QSize LiveEventTile::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : 400;
    return { width, heightForWidth(width) };
}

void LiveEventTile::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    const Geometry shape = geometryAt(width());
    QPainter painter(this);
    if (_dividerAbove)
        painter.fillRect(QRect(0, 0, width(), 1), theme.colors.outlineVariant);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(_opacity);
    painter.drawPixmap(shape.emoji.topLeft(), _emojiPicture);

    const qreal radius = scaledRadius(CornerRadii::circular(kTagRadius)).topLeft.width();
    painter.fillPath(ui::roundedPath(shape.tag, radius), ui::withAlpha(_color, kTagWash));
    painter.setFont(_tagFont);
    painter.setPen(readableAccent(_color));
    const QRectF tagText = shape.tag.adjusted(theme.spacing.sm, 0, -theme.spacing.sm, 0);
    painter.drawText(tagText, Qt::AlignCenter,
        QFontMetricsF(_tagFont).elidedText(_event.typeLabel, Qt::ElideRight, tagText.width()));

    painter.setFont(_smallFont);
    painter.setPen(theme.colors.onSurface);
    painter.drawText(
        shape.message, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, _event.message);
    if (!_age.isEmpty()) {
        painter.setPen(theme.colors.onSurfaceVariant);
        painter.drawText(shape.age, Qt::AlignRight | Qt::AlignTop, _age);
    }
}

FadeInOnce::FadeInOnce(LiveEventTile *tile)
    : QObject(tile)
    , _tile(tile)
{
    tile->setOpacity(0);
    tile->installEventFilter(this);
}

bool FadeInOnce::fading() const
{
    return _tile->opacity() < 1;
}

bool FadeInOnce::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || _fade)
        return QObject::eventFilter(watched, event);
    // The tile paints at the fade's opacity itself: no effect renders it apart first.
    _fade = new QVariantAnimation(this);
    _fade->setStartValue(0.0);
    _fade->setEndValue(1.0);
    _fade->setDuration(kBackofficeFadeMs);
    connect(_fade, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { _tile->setOpacity(value.toReal()); });
    _fade->start();
    _tile->removeEventFilter(this);
    return QObject::eventFilter(watched, event);
}

LiveEventList::LiveEventList(QWidget *parent)
    : QWidget(parent)
    , _column(nullptr)
    , _empty(styledLabel(QString(), ui::theme().text.bodySmall))
{
    setObjectName(u"liveEventList"_s);
    auto *card = new ui::Card;
    card->setObjectName(u"liveEventCard"_s);
    _column = card->contentLayout();
    _column->setContentsMargins({});
    _column->setSpacing(0);
    _empty->setObjectName(u"liveEventsEmpty"_s);
    _empty->setAlignment(Qt::AlignCenter);
    const int inset = ui::theme().spacing.lg;
    _empty->setContentsMargins(inset, inset, inset, inset);
    keepMutedText(_empty);
    _column->addWidget(_empty);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(card);
}

void LiveEventList::setEvents(const QList<AdminLiveFeedEvent> &events, const QDateTime &now)
{
    // An event without an id shares the empty one with others: the n-th of one id is its own.
    QHash<QString, int> occurrences;
    QHash<QString, FadeInOnce *> kept;
    QList<FadeInOnce *> shown;
    shown.reserve(events.size());
    for (const AdminLiveFeedEvent &event : events) {
        const QString key = event.id + u'#' + QString::number(occurrences[event.id]++);
        FadeInOnce *row = _byKey.take(key);
        if (row) {
            _column->removeWidget(row->tile());
        } else {
            auto *tile = new LiveEventTile(
                event, emojiPicture(backofficeEventStyle(event.type).emoji), this);
            tile->setObjectName(u"liveEvent_"_s + event.id);
            row = new FadeInOnce(tile);
        }
        row->tile()->showAge(now);
        kept.insert(key, row);
        shown.append(row);
    }
    for (FadeInOnce *gone : std::as_const(_byKey))
        delete gone->tile();
    _byKey = std::move(kept);
    _shown = std::move(shown);

    _empty->setText(texts::backofficeNoActivity(pageTexts(this)));
    _empty->setVisible(_shown.isEmpty());
    for (qsizetype at = 0; at < _shown.size(); ++at) {
        _shown[at]->tile()->setDividerAbove(at > 0);
        _column->insertWidget(int(at) + 1, _shown[at]->tile()); // after the empty text
    }
}

QPixmap LiveEventList::emojiPicture(const QString &emoji)
{
    const auto found = _emojiPictures.constFind(emoji);
    if (found != _emojiPictures.constEnd())
        return *found;
    const QFont font = emojiFont();
    const qreal ratio = devicePixelRatioF();
    const QSizeF box = emojiBox(font);
    QPixmap picture((box * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(ui::theme().colors.onSurface);
        painter.drawText(QRectF(QPointF(0, 0), box), Qt::AlignLeft | Qt::AlignTop, emoji);
    }
    _emojiPictures.insert(emoji, picture);
    return picture;
}
