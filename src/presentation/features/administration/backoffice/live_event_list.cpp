#include "presentation/features/administration/backoffice/live_event_list.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/time/time_ago.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/backoffice/backoffice_styles.h"

#include "ui/card.h"
#include "ui/divider.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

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

} // namespace

FadeInOnce::FadeInOnce(QWidget *tile, QWidget *parent)
    : QWidget(parent)
    , _tile(tile)
    , _effect(new QGraphicsOpacityEffect(this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->addWidget(tile);
    _effect->setOpacity(0);
    setGraphicsEffect(_effect);
}

bool FadeInOnce::fading() const
{
    return graphicsEffect() != nullptr;
}

void FadeInOnce::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (_fade || !graphicsEffect())
        return;
    _fade = new QPropertyAnimation(_effect, "opacity", this);
    _fade->setStartValue(0.0);
    _fade->setEndValue(1.0);
    _fade->setDuration(kBackofficeFadeMs);
    // Once in, the tile paints without the effect: a long list stays cheap to scroll.
    connect(_fade, &QPropertyAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
    _fade->start();
}

LiveEventTile::LiveEventTile(const AdminLiveFeedEvent &event, QWidget *parent)
    : QWidget(parent)
    , _event(event)
{
    const BackofficeEventStyle style = backofficeEventStyle(event.type);
    _emoji = style.emoji;
    _color = style.color;
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LiveEventTile::showAge(const QDateTime &now)
{
    const QString age = _event.createdAt
        ? timeAgo(_event.createdAt->toQDateTime().toLocalTime(), now, u"en"_s)
        : QString();
    if (age == _age)
        return;
    _age = age;
    updateGeometry();
    update();
}

LiveEventTile::Geometry LiveEventTile::geometryAt(int width) const
{
    const ui::Spacing &spacing = ui::theme().spacing;
    const QFontMetricsF emoji(emojiFont());
    const QFontMetricsF tag(tagFont());
    const QFontMetricsF small(smallFont());
    Geometry shape;
    const qreal top = spacing.sm;
    qreal left = spacing.lg;
    // Every emoji in a column of one width, so that the tags and messages line up.
    shape.emoji = QRectF(left, top,
        std::max<qreal>(emoji.horizontalAdvance(_emoji), kEmojiPixels * 1.5), emoji.height());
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
    const Geometry shape = geometryAt(width);
    const qreal bottom = std::max(shape.emoji.bottom(), shape.message.bottom());
    return int(std::ceil(bottom + ui::theme().spacing.sm));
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
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(emojiFont());
    painter.setPen(theme.colors.onSurface);
    painter.drawText(shape.emoji, Qt::AlignLeft | Qt::AlignTop, _emoji);

    const qreal radius = scaledRadius(CornerRadii::circular(kTagRadius)).topLeft.width();
    painter.fillPath(ui::roundedPath(shape.tag, radius), ui::withAlpha(_color, kTagWash));
    painter.setFont(tagFont());
    painter.setPen(readableAccent(_color));
    const QRectF tagText = shape.tag.adjusted(theme.spacing.sm, 0, -theme.spacing.sm, 0);
    painter.drawText(tagText, Qt::AlignCenter,
        QFontMetricsF(tagFont()).elidedText(_event.typeLabel, Qt::ElideRight, tagText.width()));

    painter.setFont(smallFont());
    painter.setPen(theme.colors.onSurface);
    painter.drawText(
        shape.message, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, _event.message);
    if (!_age.isEmpty()) {
        painter.setPen(theme.colors.onSurfaceVariant);
        painter.drawText(shape.age, Qt::AlignRight | Qt::AlignTop, _age);
    }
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
            _column->removeWidget(row);
        } else {
            row = new FadeInOnce(new LiveEventTile(event), this);
            row->setObjectName(u"liveEvent_"_s + event.id);
        }
        static_cast<LiveEventTile *>(row->tile())->showAge(now);
        kept.insert(key, row);
        shown.append(row);
    }
    qDeleteAll(_byKey);
    qDeleteAll(_dividers);
    _dividers.clear();
    _byKey = std::move(kept);
    _shown = std::move(shown);

    _empty->setText(texts::backofficeNoActivity(pageTexts(this)));
    _empty->setVisible(_shown.isEmpty());
    int index = 1; // after the empty text
    for (qsizetype at = 0; at < _shown.size(); ++at) {
        if (at > 0) {
            auto *divider = new ui::Divider;
            _dividers.append(divider);
            _column->insertWidget(index++, divider);
        }
        _column->insertWidget(index++, _shown[at]);
    }
}
