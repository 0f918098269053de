#include "presentation/features/administration/backoffice/live_event_list.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/time/time_ago.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/administration/backoffice/backoffice_styles.h"

#include "ui/card.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QLabel>
#include <QPaintEvent>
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

LiveEventRow::LiveEventRow(const AdminLiveFeedEvent &event, QPixmap emoji)
    : _event(event)
    , _emojiPicture(std::move(emoji))
{
    const BackofficeEventStyle style = backofficeEventStyle(event.type);
    _emoji = style.emoji;
    _color = style.color;
}

LiveEventRows::LiveEventRows(QWidget *parent)
    : QWidget(parent)
    , _emojiFont(emojiFont())
    , _tagFont(tagFont())
    , _smallFont(smallFont())
{
    setObjectName(u"liveEventRows"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    installPaintedRowsAccessibility();
}

void LiveEventRows::setRows(QList<std::shared_ptr<LiveEventRow>> rows, const QDateTime &now)
{
    for (const std::shared_ptr<LiveEventRow> &row : rows) {
        const QString age = row->_event.createdAt
            ? timeAgo(row->_event.createdAt->toQDateTime().toLocalTime(), now, u"en"_s)
            : QString();
        if (age != row->_age) {
            row->_age = age;
            row->_shape = {};
        }
    }
    _rows = std::move(rows);
    if (isVisible())
        startFades();
    updateGeometry();
    update();
}

// A row fades in from the first time the list shows it; those shown before stay as they are.
void LiveEventRows::startFades()
{
    for (const std::shared_ptr<LiveEventRow> &row : std::as_const(_rows)) {
        if (row->_fade || !row->fading())
            continue;
        auto *fade = new QVariantAnimation(this);
        row->_fade = fade;
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        fade->setDuration(kBackofficeFadeMs);
        const std::weak_ptr<LiveEventRow> fading = row;
        connect(
            fade, &QVariantAnimation::valueChanged, this, [this, fading](const QVariant &value) {
                if (const auto shown = fading.lock()) {
                    shown->_opacity = value.toReal();
                    update();
                }
            });
        connect(fade, &QVariantAnimation::finished, this, [fading, fade] {
            if (const auto shown = fading.lock())
                shown->_fade = nullptr;
            fade->deleteLater();
        });
        fade->start();
    }
}

const LiveEventRow::Geometry &LiveEventRows::shapeOf(LiveEventRow &row, int width) const
{
    if (row._shape.width == width)
        return row._shape;
    const ui::Spacing &spacing = ui::theme().spacing;
    const QFontMetricsF tag(_tagFont);
    const QFontMetricsF small(_smallFont);
    LiveEventRow::Geometry shape;
    shape.width = width;
    const qreal top = spacing.sm;
    qreal left = spacing.lg;
    // Every emoji in a column of one width, so that the tags and messages line up.
    shape.emoji = QRectF(QPointF(left, top), emojiBox(_emojiFont));
    left = shape.emoji.right() + spacing.md;
    const qreal ageWidth = row._age.isEmpty() ? 0 : small.horizontalAdvance(row._age);
    const qreal right = width - spacing.lg;
    shape.age = QRectF(right - ageWidth, top, ageWidth, small.height());
    const qreal textRight = row._age.isEmpty() ? right : shape.age.left() - spacing.sm;
    const qreal textWidth = std::max<qreal>(0, textRight - left);
    const qreal tagWidth
        = std::min(textWidth, tag.horizontalAdvance(row._event.typeLabel) + 2 * spacing.sm);
    shape.tag = QRectF(left, top, tagWidth, tag.height() + 2 * spacing.xxs);
    const QRectF message
        = small.boundingRect(QRectF(left, 0, textWidth, 1e6), Qt::TextWordWrap, row._event.message);
    shape.message = QRectF(left, shape.tag.bottom() + spacing.xs, textWidth, message.height());
    shape.height
        = int(std::ceil(std::max(shape.emoji.bottom(), shape.message.bottom()) + spacing.sm));
    row._shape = shape;
    return row._shape;
}

int LiveEventRows::heightForWidth(int width) const
{
    int height = 0;
    for (const std::shared_ptr<LiveEventRow> &row : _rows)
        height += shapeOf(*row, width).height;
    return height;
}

QSize LiveEventRows::sizeHint() const
{
    const int width = this->width() > 0 ? this->width() : 400;
    return { width, heightForWidth(width) };
}

int LiveEventRows::topOf(int index) const
{
    int top = 0;
    for (int at = 0; at < index; ++at)
        top += shapeOf(*_rows[at], width()).height;
    return top;
}

QString LiveEventRows::paintedRowText(int index, QAccessible::Text kind) const
{
    if (index < 0 || index >= _rows.size())
        return {};
    const LiveEventRow &row = *_rows[index];
    if (kind == QAccessible::Name)
        return row._event.typeLabel + u": "_s + row._event.message;
    if (kind == QAccessible::Description)
        return row._age;
    return {};
}

QRect LiveEventRows::paintedRowRect(int index) const
{
    if (index < 0 || index >= _rows.size())
        return {};
    return { 0, topOf(index), width(), shapeOf(*_rows[index], width()).height };
}

int LiveEventRows::paintedRowAt(QPoint point) const
{
    int top = 0;
    for (int index = 0; index < _rows.size(); ++index) {
        const int height = shapeOf(*_rows[index], width()).height;
        if (point.y() >= top && point.y() < top + height)
            return index;
        top += height;
    }
    return -1;
}

void LiveEventRows::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    startFades();
}

void LiveEventRows::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateGeometry();
}

// Only the rows the paint asks for are drawn: a list scrolled in a page shows a few of them.
void LiveEventRows::paintEvent(QPaintEvent *event)
{
    const ui::Theme &theme = ui::theme();
    const QRect asked = event->rect();
    const qreal radius = scaledRadius(CornerRadii::circular(kTagRadius)).topLeft.width();
    const QFontMetricsF tagMetrics(_tagFont);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    int top = 0;
    for (qsizetype index = 0; index < _rows.size(); ++index) {
        LiveEventRow &row = *_rows[index];
        const LiveEventRow::Geometry &shape = shapeOf(row, width());
        const int bottom = top + shape.height;
        if (bottom <= asked.top() || top > asked.bottom()) {
            top = bottom;
            continue;
        }
        painter.save();
        painter.translate(0, top);
        if (index > 0)
            painter.fillRect(QRect(0, 0, width(), 1), theme.colors.outlineVariant);
        painter.setOpacity(row._opacity);
        painter.drawPixmap(shape.emoji.topLeft(), row._emojiPicture);
        painter.fillPath(ui::roundedPath(shape.tag, radius), ui::withAlpha(row._color, kTagWash));
        painter.setFont(_tagFont);
        painter.setPen(readableAccent(row._color));
        const QRectF tagText = shape.tag.adjusted(theme.spacing.sm, 0, -theme.spacing.sm, 0);
        painter.drawText(tagText, Qt::AlignCenter,
            tagMetrics.elidedText(row._event.typeLabel, Qt::ElideRight, tagText.width()));
        painter.setFont(_smallFont);
        painter.setPen(theme.colors.onSurface);
        painter.drawText(
            shape.message, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, row._event.message);
        if (!row._age.isEmpty()) {
            painter.setPen(theme.colors.onSurfaceVariant);
            painter.drawText(shape.age, Qt::AlignRight | Qt::AlignTop, row._age);
        }
        painter.restore();
        top = bottom;
    }
}

LiveEventList::LiveEventList(QWidget *parent)
    : QWidget(parent)
    , _empty(styledLabel(QString(), ui::theme().text.bodySmall))
    , _rows(new LiveEventRows)
{
    setObjectName(u"liveEventList"_s);
    auto *card = new ui::Card;
    card->setObjectName(u"liveEventCard"_s);
    QVBoxLayout *column = card->contentLayout();
    column->setContentsMargins({});
    column->setSpacing(0);
    _empty->setObjectName(u"liveEventsEmpty"_s);
    _empty->setAlignment(Qt::AlignCenter);
    const int inset = ui::theme().spacing.lg;
    _empty->setContentsMargins(inset, inset, inset, inset);
    keepMutedText(_empty);
    column->addWidget(_empty);
    column->addWidget(_rows);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(card);
}

void LiveEventList::setEvents(const QList<AdminLiveFeedEvent> &events, const QDateTime &now)
{
    // An event without an id shares the empty one with others: the n-th of one id is its own.
    QHash<QString, int> occurrences;
    QHash<QString, std::shared_ptr<LiveEventRow>> kept;
    QList<std::shared_ptr<LiveEventRow>> shown;
    shown.reserve(events.size());
    for (const AdminLiveFeedEvent &event : events) {
        const QString key = event.id + u'#' + QString::number(occurrences[event.id]++);
        std::shared_ptr<LiveEventRow> row = _byKey.take(key);
        if (!row)
            row = std::make_shared<LiveEventRow>(
                event, emojiPicture(backofficeEventStyle(event.type).emoji));
        kept.insert(key, row);
        shown.append(std::move(row));
    }
    _byKey = std::move(kept);
    _empty->setText(texts::backofficeNoActivity(pageTexts(this)));
    _empty->setVisible(shown.isEmpty());
    _rows->setVisible(!shown.isEmpty());
    _rows->setRows(std::move(shown), now);
}

const QList<std::shared_ptr<LiveEventRow>> &LiveEventList::shown() const
{
    return _rows->rows();
}

QList<AdminLiveFeedEvent> LiveEventList::events() const
{
    QList<AdminLiveFeedEvent> events;
    for (const std::shared_ptr<LiveEventRow> &row : _rows->rows())
        events.append(row->feedEvent());
    return events;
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
