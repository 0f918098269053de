/*
 * Turns an activity and its facts into a flat list of text, fill and icon pieces plus the areas
 * that react to the pointer; nothing is painted here. faceRows first decides from the state and
 * the content height which rows fit. FaceBuilder then appends the flags, the compact line or the
 * column, and the completed badge, in that order. spotAt reads the areas back from last to first,
 * so the order of appending decides which one wins where they overlap. The thresholds in faceRows
 * are tied to the row heights used in addColumn, so a change to one calls for a look at the other.
 */
#include "presentation/features/calendar/widgets/calendar_card_face.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/partner_colors.h"
#include "core/utils/note_markup.h"
#include "core/utils/readable_color.h"
#include "data/labels/calendar_labels.h"
#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_quick_view.h"
#include "l10n/texts/calendar_scheduling.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"

#include "ui/theme.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace calendarcard {

namespace {

constexpr qreal kInsetX = 4;
// Taken off at the top and at the bottom, so a card 46 px high leaves 40 px of content and is the
// first to get the column instead of the compact line.
constexpr qreal kInsetY = 3;
constexpr qreal kCompactBelow = 40;
constexpr qreal kChipHeight = 13;
constexpr qreal kRowHeight = 12;
constexpr qreal kFlagInset = 2;
constexpr quint32 kFollowupColor = 0xFFFFC107;
constexpr quint32 kOverdueFollowupColor = 0xFFA63A2B;
constexpr quint32 kDayOffColor = 0xFFE53935;
constexpr quint32 kUnassignedColor = 0xFFFFC107;
constexpr quint32 kCompletedColor = 0xFF3B6E4D;
constexpr qreal kGoogleBadgeSize = 14;

// Searched by stateIconName; a state without an entry here gets the "schedule" icon.
constexpr std::pair<ActivityCurrentState, const char16_t *> kStateIcons[] {
    { ActivityCurrentState::Cancelled, u"cancel" },
    { ActivityCurrentState::Completed, u"check_circle" },
    { ActivityCurrentState::Working, u"construction" },
    { ActivityCurrentState::OnSite, u"location_on" },
    { ActivityCurrentState::InTransit, u"local_shipping" },
    { ActivityCurrentState::Overdue, u"error_outline" },
    { ActivityCurrentState::Confirmed, u"event_available" },
    { ActivityCurrentState::Unconfirmed, u"help_outline" },
    { ActivityCurrentState::InProgress, u"play_circle" },
    { ActivityCurrentState::Scheduled, u"schedule" },
};

// Gives no value, not an empty string, for a missing project, client or name, so that callers can
// fall back to the project's name with value_or.
std::optional<QString> clientName(const ScheduledActivity &activity)
{
    if (!activity.project || !activity.project->client || activity.project->client->name.isEmpty())
        return std::nullopt;
    return activity.project->client->name;
}

// Folds missing and blank text into the empty string, so one isEmpty test covers both when rows
// are chosen.
QString filled(const std::optional<QString> &text)
{
    return text.value_or(QString()).trimmed();
}

QString accountOf(const ScheduledActivity &activity)
{
    if (!activity.project || !activity.project->client)
        return {};
    return filled(activity.project->client->accountName);
}

QString salespersonOf(const ScheduledActivity &activity)
{
    if (!activity.project || !activity.project->salesperson)
        return {};
    return activity.project->salesperson->name.trimmed();
}

// A project "Hall" in phase "Tiling" reads "Hall · Tiling". faceRows asks for this row only when
// there is a project, so the empty name used otherwise does not reach the card.
QString projectLine(const ScheduledActivity &activity)
{
    const QString phase = filled(activity.phaseName);
    const QString name = activity.project ? activity.project->name() : QString();
    return phase.isEmpty() ? name : name + u" · "_s + phase;
}

// Participants take precedence over the assigned user. The icon is written only when there is a
// name to show, so the caller has to test the returned text before using it.
QString peopleLine(const ScheduledActivity &activity, QString &icon)
{
    QStringList names;
    for (const User &user : activity.participants)
        names.append(user.name);
    if (!names.isEmpty()) {
        icon = u"group"_s;
        return names.join(u", "_s);
    }
    if (activity.assignedUser) {
        icon = u"engineering"_s;
        return activity.assignedUser->name;
    }
    return {};
}

// The same font is used to measure a label and is then stored in its piece, which keeps the chip
// widths true to the text drawn in them.
QFont sized(int pixels, int weight, bool italic = false)
{
    const ui::Theme &theme = ui::theme();
    QFont font = theme.font(theme.text.labelSmall);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return font;
}

// Lays the face out top to bottom, appending what it places.
class FaceBuilder {
public:
    // The activity and the facts are kept by reference and must outlive the builder; faceOf meets
    // this by using it as a temporary within one expression.
    FaceBuilder(const QRectF &rect, const ScheduledActivity &activity, const CardFacts &facts,
        const AppLocalizations &l10n)
        : _rect(rect)
        , _content(rect.adjusted(kInsetX, kInsetY, -kInsetX, -kInsetY))
        , _activity(activity)
        , _facts(facts)
        , _l10n(l10n)
    { }

    CardFace build()
    {
        _face.background = _facts.type.color;
        // Set before anything is placed, because fg() derives its colours from the foreground.
        _face.foreground = foregroundOn(_face.background);
        const bool completed = _activity.status == ScheduledActivityStatus::Completed;
        const bool carried = _activity.isCarriedOverDay && _activity.rolledFromDate;
        // Completed wins over carried over when both hold, giving 0.65 and not 0.75.
        _face.opacity = completed ? 0.65 : (carried ? 0.75 : 1);
        // The add methods below read these rows, so they have to be settled first.
        _face.rows = faceRows(_activity, _facts.state, _content.height());
        // Flags go in ahead of the rows, so text that reaches a corner is painted over them.
        addFlags(completed, carried);
        if (_face.rows.compact)
            addCompactLine();
        else
            addColumn();
        if (completed)
            addCompletedBadge();
        // The mark lies beneath the content but takes the clicks on it.
        if (_activity.googleHtmlLink)
            area(Spot::GoogleLink, googleBadgeRect());
        return _face;
    }

private:
    QColor fg(qreal alpha) const { return ui::withAlpha(_face.foreground, alpha); }

    // Single-line text is shortened here, so the piece already holds the string with its ellipsis.
    // Wrapped text is passed on whole, since eliding works on one line.
    void text(const QRectF &rect, const QString &value, const QFont &font, const QColor &color,
        int flags = Qt::AlignLeft | Qt::AlignVCenter)
    {
        const QString shown = (flags & Qt::TextWordWrap)
            ? value
            : QFontMetricsF(font).elidedText(value, Qt::ElideRight, rect.width());
        _face.pieces.append({ Piece::Kind::Text, rect, shown, color, font, flags, 0 });
    }

    void fill(const QRectF &rect, const QColor &color, qreal radius)
    {
        _face.pieces.append({ Piece::Kind::Fill, rect, {}, color, {}, 0, radius });
    }

    void icon(const QRectF &rect, const QString &name, const QColor &color)
    {
        _face.pieces.append({ Piece::Kind::Icon, rect, name, color, {}, 0, 0 });
    }

    // Later areas win in spotAt, so an area that must stay clickable has to be added after those
    // it may overlap.
    void area(Spot spot, const QRectF &rect) { _face.areas.append({ spot, rect }); }

    // A round flag of `size` with an icon, `inset` px around it.
    void roundFlag(
        const QRectF &box, const QString &name, const QColor &back, const QColor &mark, qreal inset)
    {
        fill(box, back, box.height() / 2);
        icon(box.adjusted(inset, inset, -inset, -inset), name, mark);
    }

    // Shared by the drawing in addFlags and the click area in build, so the two cannot drift
    // apart.
    QRectF googleBadgeRect() const
    {
        return QRectF(_rect.right() - kFlagInset - kGoogleBadgeSize,
            _rect.bottom() - kFlagInset - kGoogleBadgeSize, kGoogleBadgeSize, kGoogleBadgeSize);
    }

    // Marks sit at the card's edges, measured from the full rectangle and not from the inset
    // content. A completed activity drops the day-off and unassigned marks together with their
    // areas, so neither their tips nor the assign action of the unassigned mark can be reached
    // there.
    void addFlags(bool completed, bool carried)
    {
        if (carried)
            icon(QRectF(_rect.right() - 3 - 12, _rect.center().y() - 6, 12, 12), u"arrow_forward"_s,
                fg(0.8));
        if (_activity.hasPendingFollowup)
            icon(QRectF(_rect.right() - kFlagInset - 12, _rect.top() + kFlagInset, 12, 12),
                u"warning_amber"_s,
                argb(_activity.hasOverdueFollowup ? kOverdueFollowupColor : kFollowupColor));
        if (!completed && !_facts.dayOffName.isEmpty()) {
            const QRectF box(_rect.left() + kFlagInset, _rect.top() + kFlagInset, 18, 18);
            roundFlag(box, u"beach_access"_s, argb(kDayOffColor), argb(fixedcolors::kWhite), 3);
            area(Spot::DayOff, box);
        }
        if (!completed && _activity.isUnassigned()) {
            const QRectF box(_rect.left(), _rect.bottom() - 18, 18, 18);
            icon(box.adjusted(3, 3, -3, -3), u"person_add_alt_1"_s, argb(kUnassignedColor));
            area(Spot::Unassigned, box);
        }
        // Only the drawing happens here; build adds the click area after the rows, otherwise a
        // people row crossing the badge would take its clicks.
        if (_activity.googleHtmlLink) {
            const QRectF box = googleBadgeRect();
            fill(box, ui::withAlpha(argb(fixedcolors::kWhite), 0.9), 3);
            icon(box.adjusted(2, 2, -2, -2), u"event"_s, argb(partnercolors::kGoogleBlue));
        }
    }

    // Uses the same top right corner as the follow-up icon and, being appended later, is drawn
    // over it.
    void addCompletedBadge()
    {
        const QRectF box(_rect.right() - kFlagInset - 14, _rect.top() + kFlagInset, 14, 14);
        roundFlag(box, u"check_circle"_s, ui::withAlpha(argb(fixedcolors::kWhite), 0.85),
            argb(kCompletedColor), 1);
    }

    // Returns the width really used, which the compact line needs to place the type label after
    // the badge. The 8 px added to the label are the 4 px of padding on either side.
    qreal noProjectBadge(qreal x, qreal y, qreal maxWidth)
    {
        const QFont font = sized(10, QFont::DemiBold, true);
        const QString label = texts::noProject(_l10n);
        const qreal width = std::min(maxWidth, QFontMetricsF(font).horizontalAdvance(label) + 8);
        const QRectF box(x, y, width, kChipHeight);
        fill(box, ui::withAlpha(argb(fixedcolors::kWhite), 0.25), 3);
        text(box.adjusted(4, 0, -4, 0), label, font, argb(fixedcolors::kWhite));
        return width;
    }

    // The sum mirrors the insets in stateChip: 4 px, a 9 px icon, 2 px, the label and 4 px. A
    // label 30 px wide gives a chip of 49 px; if only one of the two methods changes, the label is
    // cut short or leaves a gap.
    qreal stateChipWidth() const
    {
        const QString label = activityCurrentStateLabel(_l10n, _facts.state);
        return 4 + 9 + 2 + QFontMetricsF(sized(10, QFont::DemiBold)).horizontalAdvance(label) + 4;
    }

    void stateChip(const QRectF &box, bool confirms)
    {
        const QColor color = schedulechip::stateColor(_facts.state);
        fill(box, ui::withAlpha(argb(fixedcolors::kWhite), 0.92), 3);
        icon(QRectF(box.left() + 4, box.center().y() - 4.5, 9, 9), stateIconName(_facts.state),
            color);
        text(box.adjusted(4 + 9 + 2, 0, -4, 0), activityCurrentStateLabel(_l10n, _facts.state),
            sized(10, QFont::DemiBold), color);
        // Without an area of its own, a chip that does not confirm leaves the click to whatever
        // lies there, in the end the quick view.
        if (confirms)
            area(Spot::StateChip, box);
    }

    void addCompactLine()
    {
        const qreal y = _content.top();
        // Keeps the line between 1 and 13 px high, so a card whose content height is zero or
        // negative still gets a positive height.
        const qreal height = std::min<qreal>(kChipHeight, std::max<qreal>(_content.height(), 1));
        const bool chip = _face.rows.stateInTimeRow || _face.rows.stateRow;
        // The chip may take at most half the line. With 100 px of content and a chip that wants
        // 70, it gets 50, and after the 4 px gap 46 px remain for the title.
        const qreal chipWidth = chip ? std::min(stateChipWidth(), _content.width() / 2) : 0;
        qreal right = _content.right();
        if (chip) {
            stateChip(QRectF(right - chipWidth, y, chipWidth, height), _face.rows.chipConfirms);
            right -= chipWidth + 4;
        }
        qreal x = _content.left();
        if (!_activity.project) {
            // Clamping to zero keeps a very narrow card from handing a negative width to the badge
            // or the label.
            x += noProjectBadge(x, y, std::max<qreal>(right - x, 0)) + 4;
            text(QRectF(x, y, std::max<qreal>(right - x, 0), height), _facts.type.label,
                sized(10, QFont::Medium), fg(1));
            return;
        }
        text(QRectF(x, y, std::max<qreal>(right - x, 0), height),
            clientName(_activity).value_or(_activity.project->name()), sized(10, QFont::Bold),
            fg(1));
    }

    // Moves y down row by row. The title takes 17 px with a project and the badge 15 px without
    // one, the same figures faceRows starts its base from.
    void addColumn()
    {
        qreal y = _content.top();
        if (_activity.project) {
            text(QRectF(_content.left(), y, _content.width(), 15),
                clientName(_activity).value_or(_activity.project->name()), sized(12, QFont::Bold),
                fg(1));
            y += 15 + 2;
        } else {
            noProjectBadge(_content.left(), y, _content.width());
            y += kChipHeight + 2;
        }
        addTimeRow(y);
        y += kChipHeight;
        if (_face.rows.stateRow) {
            y += 2;
            const qreal width = std::min(stateChipWidth(), _content.width());
            // Never confirms: chipConfirms needs the unconfirmed state, and that state puts its
            // chip in the time row instead.
            stateChip(QRectF(_content.left(), y, width, kChipHeight - 1), false);
            y += kChipHeight - 1;
        }
        // Each info row moves y by 13 px, 1 px of gap and 12 px of row, and follows the order in
        // which faceRows appended it.
        for (const InfoRow row : _face.rows.info) {
            y += 1;
            addInfoRow(row, y);
            y += kRowHeight;
        }
        if (_face.rows.people) {
            y += 1;
            QString name;
            const QString people = peopleLine(_activity, name);
            // faceRows grants this row by height alone, so there may be nobody to name. The row
            // then gets no icon and no click area, but its height is still skipped before the
            // notes.
            if (!people.isEmpty()) {
                const QRectF box(_content.left(), y, _content.width(), kRowHeight + 2);
                infoLine(box.adjusted(0, 1, 0, -1), name, people, false, 1);
                area(Spot::People, box);
                y += 2;
            }
            y += kRowHeight;
        }
        if (_face.rows.notes) {
            y += 1;
            // Markup is removed before display, and the box is two rows high, 24 px, for the
            // wrapped text.
            infoLine(QRectF(_content.left(), y, _content.width(), kRowHeight * 2), u"notes"_s,
                stripNoteMarkup(filled(_activity.notes)), true, 2);
        }
    }

    void addTimeRow(qreal y)
    {
        const QFont timeFont = sized(10, QFont::Bold);
        const QFont typeFont = sized(10, QFont::DemiBold);
        const std::optional<QString> time = activityTimeRange(_activity);
        // When no range can be given, the first five characters of the stored time are used, so
        // "08:30:00" shows as "08:30".
        const QString shownTime
            = time ? *time : _activity.scheduledTime.value_or(QString()).left(5);
        // With no time at all, the chip shrinks to an 11 px icon with 3 px on either side, 17 px
        // in total. It still gets its area below, so the schedule can be opened for editing from
        // there.
        const qreal timeWidth = shownTime.isEmpty()
            ? 11 + 6
            : std::min(_content.width(), QFontMetricsF(timeFont).horizontalAdvance(shownTime) + 6);
        const QRectF timeBox(_content.left(), y, timeWidth, kChipHeight);
        fill(timeBox, fg(0.15), 3);
        if (shownTime.isEmpty())
            icon(QRectF(timeBox.left() + 3, y + 1, 11, 11), u"schedule"_s, fg(1));
        else
            text(timeBox.adjusted(3, 0, -3, 0), shownTime, timeFont, fg(1));
        area(Spot::Time, timeBox);
        const QString type = _facts.type.label;
        qreal typeWidth = QFontMetricsF(typeFont).horizontalAdvance(type) + 6;
        qreal stateWidth = _face.rows.stateInTimeRow ? stateChipWidth() : 0;
        // One 4 px gap before the type chip, and a second one before the state chip when there is
        // one. In 150 px of content with a 56 px time chip, that leaves 150 - 56 - 8 = 86 px for
        // both to share.
        const qreal gaps = _face.rows.stateInTimeRow ? 8 : 4;
        const qreal room = std::max<qreal>(_content.width() - timeWidth - gaps, 0);
        shareRoom(room, typeWidth, stateWidth);
        const qreal typeLeft = timeBox.right() + 4;
        const QRectF typeBox(typeLeft, y, typeWidth, kChipHeight);
        fill(typeBox, fg(0.15), 3);
        text(typeBox.adjusted(3, 0, -3, 0), type, typeFont, fg(1));
        if (_face.rows.stateInTimeRow)
            stateChip(
                QRectF(typeBox.right() + 4, y, stateWidth, kChipHeight), _face.rows.chipConfirms);
    }

    // Two chips that may shrink share what is left of the row: the narrower keeps its width
    // when it needs less than half.
    static void shareRoom(qreal room, qreal &first, qreal &second)
    {
        // Widths that fit are left as they are, so the chips are not stretched to fill the row.
        if (first + second <= room)
            return;
        // With 100 px of room, wishes of 30 and 90 become 30 and 70, while 80 and 70 become 50
        // each.
        const qreal half = room / 2;
        if (second == 0)
            first = room;
        else if (first <= half)
            second = room - first;
        else if (second <= half)
            first = room - second;
        else
            first = second = half;
    }

    void addInfoRow(InfoRow row, qreal y)
    {
        const QRectF box(_content.left(), y, _content.width(), kRowHeight);
        switch (row) {
        case InfoRow::Code:
            // Reads the project without a test; this holds because faceRows lists the code row
            // only for an activity with a project.
            infoLine(box, u"tag"_s, filled(_activity.project->code), false, 1);
            break;
        case InfoRow::Account:
            infoLine(box, u"business"_s, accountOf(_activity), false, 1);
            break;
        case InfoRow::Address:
            infoLine(box, u"location_on"_s, _activity.fullAddress(), true, 1);
            break;
        case InfoRow::Project:
            infoLine(box, u"home_work"_s, projectLine(_activity), false, 1);
            break;
        case InfoRow::Salesperson:
            infoLine(box, u"badge"_s, salespersonOf(_activity), false, 1);
            break;
        }
    }

    // `lines` only switches wrapping on when it is above 1; the height of the box sets how much
    // room the text has. The text starts 12 px in, past the 10 px icon and a 2 px gap.
    void infoLine(
        const QRectF &box, const QString &name, const QString &value, bool bold, int lines)
    {
        const QColor color = fg(bold ? 0.95 : 0.75);
        icon(QRectF(box.left(), box.top() + 1, 10, 10), name, color);
        const QFont font = sized(10, bold ? QFont::Bold : QFont::Normal);
        const QRectF area = box.adjusted(12, 0, 0, 0);
        if (lines > 1)
            text(area, value, font, color, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        else
            text(area, value, font, color, Qt::AlignLeft | Qt::AlignTop);
    }

    QRectF _rect;
    QRectF _content;
    const ScheduledActivity &_activity;
    const CardFacts &_facts;
    const AppLocalizations _l10n;
    CardFace _face;
};

} // namespace

QString stateIconName(ActivityCurrentState state)
{
    for (const auto &[shown, icon] : kStateIcons) {
        if (shown == state)
            return QString::fromUtf16(icon);
    }
    return u"schedule"_s;
}

// Rows are granted by height thresholds and by having something to show, without measuring any
// text. The chip flags are set before the early return because the compact line reads them too.
FaceRows faceRows(
    const ScheduledActivity &activity, ActivityCurrentState state, double contentHeight)
{
    FaceRows rows;
    rows.stateInTimeRow
        = state == ActivityCurrentState::Unconfirmed || state == ActivityCurrentState::Confirmed;
    // A merely scheduled activity gets no chip in either place.
    rows.stateRow = !rows.stateInTimeRow && state != ActivityCurrentState::Scheduled;
    rows.chipConfirms
        = state == ActivityCurrentState::Unconfirmed && activity.canToggleConfirmation();
    const double h = contentHeight;
    if (h < kCompactBelow) {
        rows.compact = true;
        return rows;
    }
    const bool hasProject = activity.project.has_value();
    // With a project and no state row the base is 17, so the code needs more than 41 px, the
    // account 53, the address 65, the project 77 and the salesperson 89. The thresholds are fixed:
    // a missing code does not let the account in any earlier.
    const double base = (hasProject ? 17 : 15) + (rows.stateRow ? 12 : 0);
    const QString code = hasProject ? filled(activity.project->code) : QString();
    if (!code.isEmpty() && h > base + 24)
        rows.info.append(InfoRow::Code);
    if (!accountOf(activity).isEmpty() && h > base + 36)
        rows.info.append(InfoRow::Account);
    if (!activity.fullAddress().isEmpty() && h > base + 48)
        rows.info.append(InfoRow::Address);
    // Without a client name the title already shows the project's name, so the row is worth its
    // space only if there is a client name in the title or a phase to add.
    if (hasProject && (clientName(activity) || !filled(activity.phaseName).isEmpty())
        && h > base + 60)
        rows.info.append(InfoRow::Project);
    if (!salespersonOf(activity).isEmpty() && h > base + 72)
        rows.info.append(InfoRow::Salesperson);
    // Only rows really added count here. With a base of 17 and two info rows, 17 + 28 + 24 = 69:
    // people need more than 69 px, and notes more than 69 + 12 + 20 = 101.
    const double taken = base + 28 + 12 * double(rows.info.size());
    rows.people = h > taken;
    rows.notes = !filled(activity.notes).isEmpty() && h > taken + (rows.people ? 12 : 0) + 20;
    return rows;
}

QColor foregroundOn(const QColor &background)
{
    const double luminance = ReadableColor::relativeLuminance(background);
    // The cut lies at a luminance of about 0.337, where the square of luminance plus 0.05 reaches
    // 0.15. A luminance of 0.4 gives 0.2025 and dark text; 0.3 gives 0.1225 and white.
    const bool light = std::pow(luminance + 0.05, 2) > 0.15;
    return light ? QColor::fromRgba(qRgba(0, 0, 0, 0xDD)) : argb(fixedcolors::kWhite);
}

// The returned face holds its own values, so it can be kept after the activity and the facts are
// gone. It has to be built again when the rectangle or any of the inputs change.
CardFace faceOf(const QRectF &rect, const ScheduledActivity &activity, const CardFacts &facts,
    const AppLocalizations &l10n)
{
    return FaceBuilder(rect, activity, facts, l10n).build();
}

// The state chip is not tested against canManage, because its area exists only where the activity
// allows its confirmation to be toggled. Time and people spots open the quick view for those who
// may not manage, as does the day-off mark for everyone.
CardAction actionFor(Spot spot, bool canManage)
{
    if (spot == Spot::Time && canManage)
        return CardAction::EditSchedule;
    if (spot == Spot::StateChip)
        return CardAction::Confirm;
    if ((spot == Spot::People || spot == Spot::Unassigned) && canManage)
        return CardAction::Assign;
    if (spot == Spot::GoogleLink)
        return CardAction::OpenGoogleLink;
    return CardAction::Open;
}

Spot spotAt(const CardFace &face, const QPointF &point)
{
    // Walks backwards so the area added last is found first: where the Google badge crosses the
    // people row, the badge gets the click.
    for (auto it = face.areas.crbegin(); it != face.areas.crend(); ++it) {
        if (it->rect.contains(point))
            return it->spot;
    }
    return Spot::None;
}

QString tipAt(const CardFace &face, const QPointF &point, const ScheduledActivity &activity,
    const CardFacts &facts, const AppLocalizations &l10n)
{
    // Goes through spotAt, so a tip belongs to the same spot a click at that point would hit.
    switch (spotAt(face, point)) {
    case Spot::DayOff:
        return texts::participantDayOff(l10n, facts.dayOffName);
    case Spot::Unassigned:
        return texts::unassigned(l10n) + u" — "_s + texts::selectParticipants(l10n);
    case Spot::GoogleLink:
        return texts::calendarGoogleCalendar(l10n);
    default:
        break;
    }
    // Reached for bare card surface and for spots without a tip of their own, such as the time.
    // Both the flag and the start date are needed, the same condition that draws the arrow in
    // build.
    if (activity.isCarriedOverDay && activity.rolledFromDate)
        return texts::activityRunningSince(l10n,
            calendarDateText(l10n,
                QDate::fromString(activity.rolledFromDate->toIsoDate(), Qt::ISODate), u"yMd"_s));
    return {};
}

} // namespace calendarcard
