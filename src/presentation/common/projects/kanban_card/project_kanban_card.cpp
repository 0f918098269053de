/*
 * Measures and paints a project card, and reports where its interactive parts landed.
 * ProjectKanbanCard holds the inputs and the finished layout; heightForWidth and paint both hand
 * them to CardRenderer, which walks the card from top to bottom, once without a painter and once
 * with one. Since both passes share that walk, a change in spacing or size must hold for both, or
 * cards will overflow or leave gaps in the list. The painting pass alone asks for pictures. The
 * shadow, the pending veil and the hover or press highlight are painted by separate functions
 * around that walk.
 */
#include "presentation/common/projects/kanban_card/project_kanban_card.h"

#include "presentation/common/widgets/labels/text_lines.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "core/theme/tv_colors.h"
#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/projects/project_row_parts.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The strip's full height, handle and insets included; with 8 taken off at the top and the bottom
// the picture is 84 high.
constexpr qreal kThumbnailStrip = 100;
constexpr qreal kThumbnailInset = 8;
// The space between header lines, between sections, and between footer chips follows in this
// order.
constexpr qreal kHeaderGap = 2;
constexpr qreal kSectionGap = 8;
constexpr qreal kFooterGap = 6;
constexpr quint32 kCardOnlineBlue = fixedcolors::kBlue500;
constexpr quint32 kCompletedGreen = fixedcolors::kForest;

// Passes a nominal radius through the theme's scale. One corner's width is enough, because a
// circular request has four equal corners.
qreal radius(qreal value)
{
    return scaledRadius(CornerRadii::circular(value)).topLeft.width();
}

// Counts entries, not bytes, because each insertion uses the default cost of 1; beyond the limit
// QCache drops the entries least recently used.
constexpr int kWrappedTextsKept = 4096;

/// The same, kept: a card is measured for the list before it is painted, and both wrap the
/// same texts.
QStringList wrappedLines(const QString &text, const QFont &font, qreal width, int maxLines)
{
    // One cache shared by all cards and not locked, so the calls have to stay on one thread.
    static QCache<QString, QStringList> kept(kWrappedTextsKept);
    // Everything that influences the wrapping is part of the key. The text comes last because it
    // may itself contain the separator.
    const QString key = font.key() + u'|' + QString::number(width) + u'|'
        + QString::number(maxLines) + u'|' + text;
    // Returned as a copy, since the cache owns the list and may delete it at a later insertion.
    if (const QStringList *lines = kept.object(key))
        return *lines;
    // The local copy is what gets returned: insert takes ownership of the new list and may delete
    // it.
    const QStringList lines = wrappedTextLines(text, font, width, maxLines);
    kept.insert(key, new QStringList(lines));
    return lines;
}

/// Paints, or only measures when there is no painter, the parts of one card from top to bottom.
class CardRenderer {
public:
    // Keeps references to the project, preferences, options and layout, so the renderer must not
    // outlive them. A null painter means measuring, and null pictures mean that none are at hand.
    CardRenderer(QPainter *painter, const Project &project, const KanbanCardPreferences &prefs,
        const KanbanCardOptions &options, const AppLocalizations &l10n,
        const KanbanCardLayout &layout, KanbanCardPictures *pictures)
        : _p(painter)
        , _project(project)
        , _prefs(prefs)
        , _options(options)
        , _l10n(l10n)
        , _layout(layout)
        , _pictures(pictures)
        , _theme(ui::theme())
    { }

    // Returns the card's height, using the left, top and width of the rectangle; its height is
    // ignored, and measuring passes 0. Each section reports the absolute y of its bottom edge,
    // which becomes the start of the next. Subtracting the card's top at the end makes the result
    // independent of the card's position.
    qreal run(const QRectF &card)
    {
        _areas.card = card;
        qreal y = card.top();
        const bool strip = _layout.thumbnailUrl.has_value();
        if (strip)
            y = thumbnailStrip(card);
        const qreal pad = _options.compact ? 10 : 12;
        const QRectF body(card.left() + pad, y + pad, card.width() - 2 * pad, 0);
        // Exactly one place shows the reorder handle: the strip when there is a thumbnail,
        // otherwise the header.
        y = headerRow(body, !strip && _options.reorderable);
        if (_layout.showActivities)
            y = activities(QRectF(body.left(), y + kSectionGap, body.width(), 0));
        // Unlike the other sections this call answers a height, not a bottom edge, so the result
        // is added to y together with the gap.
        if (!_layout.fulfillmentMarks.isEmpty())
            y += kSectionGap
                + layoutStateMarks(_p, QPointF(body.left(), y + kSectionGap), body.width(),
                    _layout.fulfillmentMarks);
        // The editing indicator lives in the footer, so it opens the row even when both key lists
        // are empty.
        if (!_layout.footerLeft.isEmpty() || !_layout.footerRight.isEmpty() || _layout.showEditing)
            y = footerRow(QRectF(body.left(), y + kSectionGap, body.width(), 0));
        return y + pad - card.top();
    }

    [[nodiscard]] const KanbanCardHitAreas &areas() const { return _areas; }

private:
    // Takes the same 100 units whether the picture is loading, loaded or failed, so the card keeps
    // its height when the picture arrives.
    qreal thumbnailStrip(const QRectF &card)
    {
        const QRectF strip(card.left(), card.top(), card.width(), kThumbnailStrip);
        // Measuring skips this block, so working out the heights of many cards does not start a
        // load for each picture.
        if (_p) {
            const QRectF picture = strip.adjusted(0, kThumbnailInset, 0, -kThumbnailInset);
            // Without a picture source the default view is used, which draws the thumbnail as
            // loading.
            const KanbanThumbnailView view
                = _pictures ? _pictures->thumbnail(*_layout.thumbnailUrl) : KanbanThumbnailView {};
            _areas.retryPill = paintKanbanThumbnail(*_p, picture, view, _options.compact, _l10n);
            // Records the address and box of a picture on its way, so that the caller can tell
            // which part of the card holds a loading ring.
            if (view.status == KanbanThumbnailView::Status::Loading) {
                _areas.loadingUrl = *_layout.thumbnailUrl;
                _areas.loadingBox = picture;
            }
        }
        // Comes after the thumbnail so that the handle lies on top of the picture, 8 in from the
        // top right corner.
        if (_options.reorderable) {
            const qreal size = kanbanReorderHandleSize(_options.compact);
            const QPointF center(strip.right() - 8 - size / 2, strip.top() + 8 + size / 2);
            handleAt(center);
        }
        return strip.bottom();
    }

    void handleAt(const QPointF &center)
    {
        const qreal size = kanbanReorderHandleSize(_options.compact);
        // The recorded square has the size of the painted handle and is noted even when nothing is
        // painted.
        _areas.reorderHandle = QRectF(center.x() - size / 2, center.y() - size / 2, size, size);
        if (_p)
            paintKanbanReorderHandle(*_p, center, _options.compact);
    }

    // Sets the header text between an optional priority bar on the left and an optional handle on
    // the right, and returns the bottom of the tallest of the three. In a body 200 wide the bar
    // takes 4 plus a gap of 8, leaving 188 for the text.
    qreal headerRow(const QRectF &body, bool handle)
    {
        qreal left = body.left();
        qreal right = body.right();
        qreal height = 0;
        if (_layout.showPriorityBar) {
            const qreal barHeight = _options.compact ? 36 : 44;
            if (_p)
                _p->fillRect(QRectF(left, body.top(), 4, barHeight),
                    QColor::fromRgba(projectPriorityColor(_project.priority)));
            left += 4 + 8;
            // The bar has a fixed height and does not stretch with the text; a short header grows
            // to the bar instead.
            height = barHeight;
        }
        if (handle) {
            const qreal size = kanbanReorderHandleSize(_options.compact);
            handleAt(QPointF(right - size / 2, body.top() + size / 2));
            right -= size + 6;
            height = std::max(height, size);
        }
        const qreal column = headerColumn(QRectF(left, body.top(), right - left, 0));
        // The starting height of 0 also absorbs the case of a column without lines, whose bottom
        // lies 2 above its top.
        return body.top() + std::max(height, column - body.top());
    }

    qreal headerColumn(const QRectF &area)
    {
        qreal y = area.top();
        // Each line is measured or painted at the current y before this adds its height and the
        // gap; the gap after the last line is taken off in the return.
        auto next = [&](qreal used) { y += used + kHeaderGap; };
        if (isOnlineRequest(_project.source))
            next(chipLine(QPointF(area.left(), y), sourceBadge(), false, area.width()));
        if (_layout.showPickup)
            next(chipLine(QPointF(area.left(), y), pickupChip(), false, area.width()));
        for (const QString &key : _layout.headerKeys)
            next(headerField(key, QRectF(area.left(), y, area.width(), 0)));
        return y - kHeaderGap;
    }

    // Called after isOnlineRequest has accepted the source, so the last case stands for the
    // accepted sources that are not named above it.
    KanbanChip sourceBadge() const
    {
        const QColor blue = QColor::fromRgba(kCardOnlineBlue);
        const QString source = _project.source.value_or(QString());
        if (source == u"quote_widget"_s)
            return infoChip(u"language"_s, texts::quoteWidget(_l10n), blue);
        if (source == u"widget_chat"_s)
            return infoChip(u"chat_bubble"_s, texts::liveChat(_l10n), blue);
        if (source == u"visualizer_widget"_s)
            return infoChip(u"auto_awesome"_s, texts::aiVisualizer(_l10n), blue);
        return infoChip(u"badge"_s, texts::clientPortal(_l10n), blue);
    }

    KanbanChip pickupChip() const
    {
        return infoChip(
            u"storefront"_s, texts::activityTypePickup(_l10n), argb(fixedcolors::kUmber));
    }

    KanbanChip infoChip(const QString &icon, const QString &text, const QColor &color) const
    {
        // One colour drives the whole badge: full strength for icon and text, 10 percent for the
        // fill and 30 percent for the border.
        return { .icon = icon,
            .iconSize = 12,
            .iconColor = color,
            .gap = 4,
            .text = text,
            .font = font(10, 600),
            .textColor = color,
            .background = ui::withAlpha(color, 0.10),
            .border = ui::withAlpha(color, 0.30),
            .radius = 8,
            .padX = 6,
            .padY = 2 };
    }

    QFont font(qreal size, int weight) const
    {
        // Starts from the theme's small body style, so the family follows the theme, while size,
        // weight and spacing are set here.
        ui::TextStyle style = _theme.text.bodySmall;
        style.size = size;
        style.weight = weight;
        style.letterSpacing = 0;
        return _theme.font(style);
    }

    /// A chip at its own width (or the whole width when `fill`), cut to `maxWidth`.
    qreal chipLine(const QPointF &at, const KanbanChip &chip, bool fill, qreal maxWidth)
    {
        // Measuring needs the height alone, and this way avoids the cost of measuring the text's
        // width.
        if (!_p)
            return kanbanChipHeight(chip);
        const QSizeF size = kanbanChipSize(chip);
        const qreal width = fill ? maxWidth : std::min(size.width(), maxWidth);
        if (_p)
            paintKanbanChip(*_p, QRectF(at.x(), at.y(), width, size.height()), chip);
        return size.height();
    }

    /// Lines of text, on the field's style background when it has one.
    qreal textBlock(const QRectF &area, const QString &text, const KanbanStyledText &styled,
        int maxLines, const std::optional<KanbanFieldStyle> &style)
    {
        // A background adds an inset of 4 on every side, which narrows the lines and makes the
        // block 8 taller. Two lines of 16 take 32 without a background and 40 with one.
        const std::optional<std::uint32_t> bg = style ? style->bgColor() : std::nullopt;
        const qreal inset = bg ? 4 : 0;
        const QStringList lines
            = wrappedLines(text, styled.font, area.width() - 2 * inset, maxLines);
        const QFontMetricsF metrics(styled.font);
        const qreal height = lines.size() * metrics.height() + 2 * inset;
        if (_p) {
            if (bg) {
                // The background hugs the widest line instead of filling the column, but never
                // grows past the area.
                qreal width = 0;
                for (const QString &line : lines)
                    width = std::max(width, metrics.horizontalAdvance(line));
                _p->save();
                _p->setRenderHint(QPainter::Antialiasing);
                _p->fillPath(ui::roundedPath(QRectF(area.left(), area.top(),
                                                 std::min(area.width(), width + 2 * inset), height),
                                 radius(4)),
                    QColor::fromRgba(*bg));
                _p->restore();
            }
            _p->setFont(styled.font);
            _p->setPen(styled.color);
            // Lines are drawn one by one at the same step that the height was computed with, so
            // the painted block fits its measured size.
            for (int i = 0; i < lines.size(); ++i)
                _p->drawText(QRectF(area.left() + inset, area.top() + inset + i * metrics.height(),
                                 area.width() - 2 * inset, metrics.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
        }
        return height;
    }

    // Draws one header line with an icon that grows with the text: a style factor of 1.5 turns the
    // 12 icon into 18. Padding is added just for a styled background, so unstyled lines start
    // flush with the title.
    qreal iconLine(const QRectF &area, const QString &icon, const QString &text, const QString &key)
    {
        const std::optional<KanbanFieldStyle> style = _prefs.styleOf(key);
        const QColor muted = _theme.colors.onSurfaceVariant;
        const KanbanStyledText styled
            = kanbanStyledText(_theme.text.bodySmall.size, 400, muted, style);
        KanbanChip chip { .icon = icon,
            .iconSize = 12 * kanbanSizeFactor(style),
            .iconColor = styled.color,
            .gap = 4,
            .text = text,
            .font = styled.font,
            .textColor = styled.color };
        if (style && style->bgColor()) {
            chip.background = QColor::fromRgba(*style->bgColor());
            chip.padX = 4;
            chip.padY = 2;
        }
        return chipLine(area.topLeft(), chip, false, area.width());
    }

    // Draws the field for one key and returns its height. The optional project fields are
    // dereferenced without a test because layoutKanbanCard lists a key after checking its content.
    qreal headerField(const QString &key, const QRectF &area)
    {
        const bool compact = _options.compact;
        if (key == u"name"_s) {
            std::optional<KanbanFieldStyle> style = _prefs.styleOf(u"name"_s);
            // On a card without a client the title takes over the client field's style when there
            // is one, ahead of its own.
            if (!_project.client && _prefs.styleOf(u"client"_s))
                style = _prefs.styleOf(u"client"_s);
            const ui::TextStyle &base = compact ? _theme.text.bodyMedium : _theme.text.titleSmall;
            const KanbanStyledText styled
                = kanbanStyledText(base.size, 600, _theme.colors.onSurface, style);
            return textBlock(
                area, kanbanCardTitle(_project, _l10n), styled, compact ? 1 : 2, style);
        }
        if (key == u"code"_s) {
            const std::optional<KanbanFieldStyle> style = _prefs.styleOf(key);
            const KanbanStyledText styled
                = kanbanStyledText(10, 700, _theme.colors.onPrimary, style);
            // A styled background replaces the theme's primary colour; the chip is never drawn
            // without a fill.
            const std::optional<std::uint32_t> bg = style ? style->bgColor() : std::nullopt;
            const KanbanChip chip { .text = *_project.code,
                .font = styled.font,
                .textColor = styled.color,
                .background = bg ? QColor::fromRgba(*bg) : _theme.colors.primary,
                .radius = 3,
                .padX = 6,
                .padY = 1 };
            return chipLine(area.topLeft(), chip, false, area.width());
        }
        if (key == u"client"_s)
            return iconLine(area, u"person_outline"_s, _project.client->name, key);
        if (key == u"billToAccount"_s)
            return iconLine(area, u"business"_s, *_project.billToAccountName, key);
        if (key == u"salesperson"_s)
            return iconLine(area, u"support_agent"_s, _project.salesperson->name, key);
        // The location is what remains after the keys above, so a new header key needs its own
        // branch before this point.
        const std::optional<KanbanFieldStyle> style = _prefs.styleOf(u"location"_s);
        const KanbanStyledText styled = kanbanStyledText(
            _theme.text.bodySmall.size, 400, _theme.colors.onSurfaceVariant, style);
        return textBlock(
            area, kanbanCardLocation(_project).value_or(QString()), styled, compact ? 1 : 2, style);
    }

    qreal activities(const QRectF &area)
    {
        qreal y = area.top();
        for (const ProjectActivitySummary &activity : _project.scheduledActivities)
            y += activityRow(QRectF(area.left(), y, area.width(), 0), activity) + 2;
        // Takes back the gap after the last row. The list is not empty here, because
        // showActivities requires at least one activity.
        return y - 2;
    }

    // Lays out one activity: label and date from the left, status chip at the right edge, avatars
    // just before it. The right side is sized first and keeps its width; the label is cut to what
    // remains, and the date gets what the label leaves.
    qreal activityRow(const QRectF &area, const ProjectActivitySummary &activity)
    {
        const bool compact = _options.compact;
        const bool completed = activity.status == ScheduledActivityStatus::Completed;
        const ActivityTypeLookup &types = _prefs.activityTypes;
        QString icon = types.activityIconFor(activity.type, activity.typeKey);
        QColor color = types.activityColorFor(activity.type, activity.typeKey);
        // Completion overrides the look of the activity type, with a green check in place of its
        // icon and the label struck out.
        if (completed) {
            icon = u"check_circle"_s;
            color = QColor::fromRgba(kCompletedGreen);
        }
        const KanbanChip status = kanbanStatusChip(activity.status, compact, _l10n);
        const QList<User> users = kanbanAvatarUsers(activity.assignedUser, activity.participants);
        const QSizeF stack = kanbanAvatarStackSize(int(users.size()), compact);
        // At least 14 high, otherwise as high as the status chip or avatar stack. Label and date
        // do not count, and they are centred on the row's middle.
        const qreal height = std::max({ 14.0, kanbanChipHeight(status), stack.height() });
        if (!_p)
            return height;
        const QSizeF statusSize = kanbanChipSize(status);
        // With a status chip of 60 and a stack of 40 the right side takes 104. In a row 200 wide
        // that leaves the label at most 92.
        const qreal rightWidth = statusSize.width() + (stack.width() > 0 ? stack.width() + 4 : 0);
        KanbanChip label { .icon = icon,
            .iconSize = 12,
            .iconColor = color,
            .gap = 4,
            .text = types.activityTypeLabelFor(_l10n, activity.type, activity.typeKey),
            .font = font(compact ? 11 : 12, 500),
            .textColor = _theme.colors.onSurface,
            .strikeOut = completed };
        const qreal mid = area.top() + height / 2;
        const qreal labelMax = std::max(0.0, area.width() - rightWidth - 4);
        QSizeF labelSize = kanbanChipSize(label);
        const qreal labelWidth = std::min(labelSize.width(), labelMax);
        paintKanbanChip(*_p,
            QRectF(area.left(), mid - labelSize.height() / 2, labelWidth, labelSize.height()),
            label);
        if (activity.scheduledDate) {
            const KanbanChip date { .text = icutext::formatSkeleton(_l10n.languageCode(), u"MMMd"_s,
                                        activity.scheduledDate->toQDateTime().toLocalTime()),
                .font = font(compact ? 10 : 11, 400),
                .textColor = _theme.colors.onSurfaceVariant };
            const QSizeF dateSize = kanbanChipSize(date);
            const qreal x = area.left() + labelWidth + 4;
            const qreal room = area.right() - rightWidth - 4 - x;
            // Continuing that example, a label of 50 leaves the date 38, so it is painted; a label
            // using all 92 leaves -4, and the date is dropped. Too narrow a space shows nothing
            // instead of a bare ellipsis.
            if (room > 8)
                paintKanbanChip(*_p,
                    QRectF(x, mid - dateSize.height() / 2, std::min(room, dateSize.width()),
                        dateSize.height()),
                    date);
        }
        const qreal statusLeft = area.right() - statusSize.width();
        paintKanbanChip(*_p,
            QRectF(
                statusLeft, mid - statusSize.height() / 2, statusSize.width(), statusSize.height()),
            status);
        if (stack.width() > 0)
            paintKanbanAvatarStack(*_p,
                QPointF(statusLeft - 4 - stack.width(), mid - stack.height() / 2), users, compact,
                [this](const QString &url) {
                    return _pictures ? _pictures->avatar(url) : std::optional<QImage>();
                });
        return height;
    }

    // Builds the chip for a key that yields a single chip; "counts" is handled by chipsOf. The
    // deadline, value and checklist are dereferenced because the layout lists these keys when they
    // hold something.
    std::optional<KanbanChip> footerChip(const QString &key) const
    {
        const bool compact = _options.compact;
        const std::optional<KanbanFieldStyle> style = _prefs.styleOf(key);
        if (key == u"value"_s)
            return valueChip(style);
        if (key == u"daysInStage"_s)
            return kanbanDaysInStageChip(_project.daysInStage, compact, style, _l10n);
        if (key == u"deadline"_s) {
            // An invalid colour in the label stands for no urgency and becomes the theme's
            // secondary text colour.
            const QColor color = _layout.deadline->color.isValid() ? _layout.deadline->color
                                                                   : _theme.colors.onSurfaceVariant;
            const KanbanStyledText text = kanbanStyledText(compact ? 11 : 12, 500, color, style);
            const std::optional<std::uint32_t> bg = style ? style->bgColor() : std::nullopt;
            // A style's own colour reaches both icon and text, but without a styled background the
            // tint still comes from the urgency colour, so an overdue chip keeps its red ground.
            return KanbanChip { .icon = u"schedule"_s,
                .iconSize = 12 * kanbanSizeFactor(style),
                .iconColor = style && style->color() ? QColor::fromRgba(*style->color()) : color,
                .gap = 3,
                .text = _layout.deadline->text,
                .font = text.font,
                .textColor = text.color,
                .background = bg ? QColor::fromRgba(*bg) : ui::withAlpha(color, 0.10),
                .padX = 5,
                .padY = 2 };
        }
        // The warning icon is red as soon as the project has overdue tasks and amber while tasks
        // are merely pending.
        if (key == u"pendingTasks"_s)
            return kanbanIconCount(u"warning"_s, _project.pendingTasksCount,
                QColor::fromRgba(_project.hasOverdueTasks ? kKanbanRed : kKanbanAmber), style);
        if (key == u"checklist"_s)
            return kanbanChecklistBadge(*_project.checklistCompletion, compact, style);
        return std::nullopt;
    }

    KanbanChip valueChip(const std::optional<KanbanFieldStyle> &style) const
    {
        // A masked value counts as quoted, so "***" has the same green and weight as a visible
        // quoted amount; an estimate is muted and lighter.
        const bool quoted = _layout.value->kind != KanbanValueKind::Estimate;
        const QColor color
            = quoted ? QColor::fromRgba(kKanbanGreen) : _theme.colors.onSurfaceVariant;
        const KanbanStyledText text
            = kanbanStyledText(_options.compact ? 11 : 13, quoted ? 600 : 500, color, style);
        const std::optional<std::uint32_t> bg = style ? style->bgColor() : std::nullopt;
        return { .text = _layout.value->text,
            .font = text.font,
            .textColor = text.color,
            .background = bg ? QColor::fromRgba(*bg) : ui::withAlpha(color, 0.10),
            .padX = 6,
            .padY = 2 };
    }

    /// The drawing and quote counts side by side.
    QList<KanbanChip> chipsOf(const QString &key) const
    {
        // "counts" is the one key that can give two chips, so the number of chips may exceed the
        // number of keys in a footer list.
        if (key != u"counts"_s) {
            const std::optional<KanbanChip> chip = footerChip(key);
            return chip ? QList<KanbanChip> { *chip } : QList<KanbanChip> {};
        }
        const std::optional<KanbanFieldStyle> style = _prefs.styleOf(key);
        QList<KanbanChip> counts;
        if (_project.drawingsCount > 0)
            counts << kanbanIconCount(u"architecture"_s, _project.drawingsCount, {}, style);
        if (_project.quotesCount > 0)
            counts << kanbanIconCount(u"receipt"_s, _project.quotesCount, {}, style);
        return counts;
    }

    /// The footer's height: its tallest chip, the editing indicator included.
    qreal footerHeight(const QList<KanbanChip> &chips) const
    {
        // Must reach the same maximum as the painting branch of footerRow, which works from full
        // chip sizes; a chip added there has to be counted here too.
        qreal height = 0;
        for (const KanbanChip &chip : chips)
            height = std::max(height, kanbanChipHeight(chip));
        if (_layout.showEditing)
            height = std::max(height,
                kanbanChipHeight(
                    kanbanEditingIndicator(*_project.editingUserName, _options.compact)));
        return height;
    }

    // Returns the row's bottom edge. When painting, the right group keeps its full width at the
    // right edge, and the left group with the editing indicator shares what is in front of it.
    // When measuring, it stops at the tallest chip.
    qreal footerRow(const QRectF &area)
    {
        QList<KanbanChip> left;
        QList<KanbanChip> right;
        for (const QString &key : _layout.footerLeft)
            left << chipsOf(key);
        for (const QString &key : _layout.footerRight)
            right << chipsOf(key);
        if (!_p)
            return area.top() + footerHeight(left + right);
        qreal height = 0;
        qreal rightWidth = 0;
        for (const KanbanChip &chip : right) {
            const QSizeF size = kanbanChipSize(chip);
            height = std::max(height, size.height());
            // The gap is added from the second chip on: widths of 40 and 30 make 40 + 36 = 76.
            rightWidth += size.width() + (rightWidth > 0 ? kFooterGap : 0);
        }
        for (const KanbanChip &chip : left)
            height = std::max(height, kanbanChipSize(chip).height());
        std::optional<KanbanChip> editing;
        if (_layout.showEditing) {
            editing = kanbanEditingIndicator(*_project.editingUserName, _options.compact);
            height = std::max(height, kanbanChipSize(*editing).height());
        }
        const qreal mid = area.top() + height / 2;
        // In a row 200 wide starting at 0, a right group of 76 puts this limit at 118; without a
        // right group the whole row is free.
        const qreal leftLimit = area.right() - rightWidth - (rightWidth > 0 ? kFooterGap : 0);
        // The value chip and the editing indicator give way; the other chips keep their size.
        qreal fixed = 0;
        // The value chip may shrink when it comes first in the left group. Testing index 0 is
        // enough, because that key gives exactly one chip.
        for (int i = 0; i < left.size(); ++i)
            if (!(i == 0 && _layout.value && _layout.footerLeft.first() == u"value"_s))
                fixed += kanbanChipSize(left[i]).width() + kFooterGap;
        // What the shrinking chips may share, gaps included. With a limit of 118 and one fixed
        // chip of 50, it is 118 - 56 = 62.
        qreal flexible = leftLimit - area.left() - fixed;
        qreal x = area.left();
        auto place = [&](const KanbanChip &chip, bool shrinks) {
            const QSizeF size = kanbanChipSize(chip);
            qreal width = size.width();
            if (shrinks) {
                // From those 62, a value chip that wants 80 gets 56 and uses the share up, so an
                // editing indicator placed later gets no width. A value chip of 30 leaves 26,
                // which gives the indicator up to 20.
                width = std::min(width, std::max(0.0, flexible - kFooterGap));
                flexible -= width + kFooterGap;
            }
            // A last limit for both kinds of chip, so that a fixed chip does not run into the
            // right group either.
            width = std::min(width, leftLimit - x);
            // A chip of 12 or less would show hardly more than padding, so it is not painted,
            // though a positive width still takes its place in the row.
            if (width > 12)
                paintKanbanChip(
                    *_p, QRectF(x, mid - size.height() / 2, width, size.height()), chip);
            if (width > 0)
                x += width + kFooterGap;
        };
        for (int i = 0; i < left.size(); ++i)
            place(left[i], i == 0 && _layout.value && _layout.footerLeft.first() == u"value"_s);
        // Placed after the left chips, so it takes the share that the value chip has left over.
        if (editing)
            place(*editing, true);
        qreal rx = area.right() - rightWidth;
        for (const KanbanChip &chip : right) {
            const QSizeF size = kanbanChipSize(chip);
            paintKanbanChip(
                *_p, QRectF(rx, mid - size.height() / 2, size.width(), size.height()), chip);
            rx += size.width() + kFooterGap;
        }
        return area.top() + height;
    }

    // Null while measuring; code that draws has to test it or sit behind an early return.
    QPainter *_p;
    const Project &_project;
    const KanbanCardPreferences &_prefs;
    const KanbanCardOptions &_options;
    const AppLocalizations _l10n;
    const KanbanCardLayout &_layout;
    KanbanCardPictures *_pictures;
    const ui::Theme &_theme;
    // Filled in during run, so it is read after run has finished.
    KanbanCardHitAreas _areas;
};

void paintCardFrame(QPainter &painter, const QRectF &rect)
{
    const ui::Theme &theme = ui::theme();
    const qreal r = radius(12);
    // Builds a soft shadow from three overlapping shapes, each one larger on every side and all
    // moved down by 2, with strengths 10, 7 and 4. The largest reaches 3 past the sides, 1 above
    // and 5 below the card.
    for (int i = 1; i <= 3; ++i)
        painter.fillPath(ui::roundedPath(rect.adjusted(-i, -i + 2, i, i + 2), r + i),
            argb(fixedcolors::kBlack, 10 - 3 * (i - 1)));
    painter.fillPath(ui::roundedPath(rect, r), kanbanCardBackgroundColor(theme));
}

void paintPendingVeil(QPainter &painter, const QRectF &rect, qreal share, bool withLoader)
{
    const ui::Theme &theme = ui::theme();
    // The card's content was painted at reduced opacity; without this reset the veil and its ring
    // would be dimmed as well.
    painter.setOpacity(1);
    painter.fillPath(
        ui::roundedPath(rect, radius(12)), ui::withAlpha(theme.colors.surface, 0.5 * share));
    // The ring stands still at turn 0 here; a caller that animates it has it left out and paints
    // it separately.
    if (withLoader)
        paintKanbanPendingLoader(painter, rect, share, 0);
}

} // namespace

// The layout is worked out here once, so the deadline text belongs to the given time; a later day
// needs a new card object.
ProjectKanbanCard::ProjectKanbanCard(const Project &project, const KanbanCardPreferences &prefs,
    const KanbanCardOptions &options, const AppLocalizations &l10n, DateTime now)
    : _project(project)
    , _prefs(prefs)
    , _options(options)
    , _l10n(l10n)
    , _layout(layoutKanbanCard(project, prefs, options, now, l10n))
{ }

// Takes a finished layout instead of computing one. It must come from the same project, because
// its keys promise which optional fields are filled.
ProjectKanbanCard::ProjectKanbanCard(const Project &project, const KanbanCardPreferences &prefs,
    const KanbanCardOptions &options, const AppLocalizations &l10n, KanbanCardLayout layout)
    : _project(project)
    , _prefs(prefs)
    , _options(options)
    , _l10n(l10n)
    , _layout(std::move(layout))
{ }

// Runs the renderer without painter or pictures, so it neither draws nor starts a load. Rounding
// up, 143.2 to 144, keeps the last row from being cut.
int ProjectKanbanCard::heightForWidth(int width) const
{
    CardRenderer renderer(nullptr, _project, _prefs, _options, _l10n, _layout, nullptr);
    return int(std::ceil(renderer.run(QRectF(0, 0, width, 0))));
}

// Paints in a fixed order: frame, content, then the veil over both. The returned areas use the
// same coordinates as the given rectangle and describe this paint, so they go out of date once the
// card moves or changes.
KanbanCardHitAreas ProjectKanbanCard::paint(
    QPainter &painter, const QRectF &rect, KanbanCardPictures *pictures) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A pending card fades down while the veil comes in: at a fade of 0.5 the content has an
    // opacity of 0.85 and the veil 0.25. The clamp keeps values outside 0 to 1 from giving invalid
    // opacities.
    const qreal veil = _options.isPending ? std::clamp(_options.pendingFade, 0.0, 1.0) : 0.0;
    if (veil > 0)
        painter.setOpacity(1 - 0.3 * veil);
    paintCardFrame(painter, rect);
    // Set after the frame, since the shadow reaches beyond the card, and before the content, so
    // that it follows the rounded corners.
    painter.setClipPath(ui::roundedPath(rect, radius(12)));
    CardRenderer renderer(&painter, _project, _prefs, _options, _l10n, _layout, pictures);
    renderer.run(rect);
    if (veil > 0)
        paintPendingVeil(painter, rect, veil, !_options.pendingLoaderApart);
    painter.restore();
    return renderer.areas();
}

// A square of 24 around the card's middle, shared with the painting below so that a caller can
// find the ring's place.
QRectF kanbanPendingLoaderRect(const QRectF &card)
{
    return { card.center().x() - 12, card.center().y() - 12, 24, 24 };
}

void paintKanbanPendingLoader(QPainter &painter, const QRectF &card, qreal share, qreal turn)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(ui::withAlpha(ui::theme().colors.primary, share), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Turn 0
    // therefore starts at the top, turn 0.25 at three o'clock, and the negative span draws three
    // quarters of a circle clockwise.
    painter.drawArc(kanbanPendingLoaderRect(card), int((90 - turn * 360) * 16), -270 * 16);
    painter.restore();
}

void paintKanbanCardHighlight(QPainter &painter, const QRectF &card, KanbanCardHighlight highlight)
{
    if (highlight == KanbanCardHighlight::None)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Uses the card's own rounded shape, so the tint stays inside its corners; a highlight other
    // than None or Pressed gets the hover strength.
    ui::paintStateLayer(painter, ui::roundedPath(card, radius(12)), ui::theme().colors.onSurface,
        highlight == KanbanCardHighlight::Pressed ? ui::kPressedOpacity : ui::kHoverOpacity);
    painter.restore();
}

QColor kanbanCardBackgroundColor(const ui::Theme &theme)
{
    return TvColors::of(theme)[u"surface"];
}
