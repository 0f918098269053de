/*
 * Draws an outlined box with label, icons, affixes and helper lines around an editor widget that
 * is its child. Setters store a value and then request what it affects: a repaint, a new height or
 * a new place for the editor. placeEditor() computes the editor's rectangle, and paintEvent()
 * reads it back to line up the resting label and the affixes. Changes of focus or value go through
 * refresh(), which also decides whether the hint may show. The height is the sum of the notch
 * room, the box and the wrapped helper text, so it depends on the width.
 */
#include "ui/field_frame.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTextLayout>

namespace ui {
namespace {
// Room kept above the box. The floating label's strip is twice as high, which puts its middle on
// the box's top border.
constexpr int kNotch = 8;
constexpr int kFieldIconSize = 24;
constexpr int kHelperGap = 4;
constexpr int kLabelInset = 12;
// Compact fields keep the label's inset at the sides and half the theme's room above and below.
constexpr int kCompactSide = 12;

// Measuring and painting both take this font, so the text wraps the same way in the two places.
QFont helperFont()
{
    const Theme &t = theme();
    QFont font = t.font(t.text.bodySmall);
    font.setPixelSize(t.components.input.helperSize);
    return font;
}
} // namespace

FieldFrame::FieldFrame(QWidget *editor, QWidget *parent)
    : QWidget(parent)
    , _editor(editor)
{
    _editor->setParent(this);
    // The signal covers the whole application, so both the widget losing focus and the one gaining
    // it are checked. The ancestor test is for editors whose focus sits on an inner widget, such
    // as the line edit of an editable combo box.
    _focusWatch
        = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *before, QWidget *now) {
              const auto inside
                  = [this](QWidget *w) { return w && (w == _editor || _editor->isAncestorOf(w)); };
              if (inside(before) || inside(now))
                  refresh();
          });
    setFocusProxy(_editor);
    // Makes Qt send the hover events on which event() repaints.
    setAttribute(Qt::WA_Hover);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

FieldFrame::~FieldFrame()
{
    // A field destroyed while its editor has focus loses that focus in QWidget's destructor,
    // when the derived part that refresh() asks is already gone.
    disconnect(_focusWatch);
}

void FieldFrame::setLabel(const QString &label)
{
    _label = label;
    refresh();
}

void FieldFrame::setHint(const QString &hint)
{
    _hint = hint;
    refresh();
}

void FieldFrame::setHelperText(const QString &text)
{
    _helper = text;
    updateGeometry();
    update();
}

// Zero, or a negative count turned into zero, means the theme's own limit applies.
void FieldFrame::setHelperMaxLines(int lines)
{
    _helperMaxLines = qMax(0, lines);
    updateGeometry();
    update();
}

void FieldFrame::setLabelOnFirstLine(bool onFirstLine)
{
    _labelOnFirstLine = onFirstLine;
    update();
}

void FieldFrame::setErrorText(const QString &text)
{
    _error = text;
    updateGeometry();
    update();
}

// Affixes and icons change the width left for the editor but not the field's height, so their
// setters only place the editor again, which also repaints.
void FieldFrame::setPrefixText(const QString &text)
{
    _prefixText = text;
    placeEditor();
}

void FieldFrame::setSuffixText(const QString &text)
{
    _suffixText = text;
    placeEditor();
}

void FieldFrame::setPrefixIcon(const QString &iconName)
{
    _prefixIcon = iconName;
    placeEditor();
}

void FieldFrame::setPrefixPicture(const QImage &picture)
{
    _prefixPicture = picture;
    placeEditor();
}

void FieldFrame::setSuffixIcon(const QString &iconName)
{
    _suffixIcon = iconName;
    placeEditor();
}

void FieldFrame::setCompact(bool compact)
{
    _compact = compact;
    updateGeometry();
    placeEditor();
}

void FieldFrame::setFillColor(const QColor &color)
{
    _fill = color;
    update();
}

// A colour set on the field wins over the theme's. An invalid colour means that no fill is
// painted.
QColor FieldFrame::fillColor() const
{
    if (_fill.isValid())
        return _fill;
    const InputTheme &in = theme().components.input;
    return in.filled ? in.fill.value_or(theme().colors.surfaceContainerHighest) : QColor();
}

QMargins FieldFrame::contentPadding() const
{
    const QMargins &pad = theme().components.input.contentPadding;
    if (!_compact)
        return pad;
    return { kCompactSide, pad.top() / 2, kCompactSide, pad.bottom() / 2 };
}

bool FieldFrame::editorFocused() const
{
    const QWidget *focused = QApplication::focusWidget();
    return focused && (focused == _editor || _editor->isAncestorOf(focused));
}

// Without focus and without a value the label rests in the editor's place; either of the two lifts
// it to the border.
bool FieldFrame::labelFloats() const
{
    return !_label.isEmpty() && (editorFocused() || hasValue());
}

// The first state that applies wins: disabled, error, focus, then hover. A focused field with an
// error therefore keeps the error colour.
QColor FieldFrame::borderColor() const
{
    const Theme &t = theme();
    const InputTheme &in = t.components.input;
    if (!isEnabled())
        return withAlpha(t.colors.onSurface, kDisabledContainerOpacity);
    if (hasError())
        return in.errorBorder.value_or(t.colors.error);
    if (editorFocused())
        return in.focusedBorder.value_or(t.colors.primary);
    if (underMouse())
        return t.colors.onSurface;
    return in.border.value_or(t.colors.outline);
}

// The line count changes both the field's height and the editor's, hence the two calls; anything
// below one counts as one.
void FieldFrame::setEditorLines(int lines)
{
    _lines = qMax(1, lines);
    updateGeometry();
    placeEditor();
}

int FieldFrame::linesHeight() const
{
    const Theme &t = theme();
    return QFontMetrics(t.font(t.text.bodyLarge)).lineSpacing() * _lines + 4;
}

// A one-line box reserves the icon size whatever the font. With 16 of padding above and below it
// is 56 high; three lines at a spacing of 20 need 64, which makes 96.
int FieldFrame::boxHeight() const
{
    const QMargins pad = contentPadding();
    const int content = _lines > 1 ? qMax(kFieldIconSize, linesHeight()) : kFieldIconSize;
    return pad.top() + content + pad.bottom();
}

// Two lines at a spacing of 16 take 36, gap included; no text takes no room, not even the gap.
int FieldFrame::helperHeight(int width) const
{
    const QStringList lines = helperLines(width);
    if (lines.isEmpty())
        return 0;
    return kHelperGap + int(lines.size()) * QFontMetrics(helperFont()).lineSpacing();
}

// The helper or error text wrapped to the width, the last line allowed cut with an ellipsis.
QStringList FieldFrame::helperLines(int width) const
{
    // An error takes the helper's place; the two are not shown together.
    const QString &text = hasError() ? _error : _helper;
    if (text.isEmpty())
        return {};
    const int most
        = _helperMaxLines > 0 ? _helperMaxLines : theme().components.input.helperMaxLines;
    const QFont font = helperFont();
    // The 16 at each side matches the rectangle in which paintEvent() draws these lines.
    const int available = qMax(1, width - 2 * 16);
    QTextLayout layout(text, font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(available);
        // The last permitted line takes all the remaining text, not just what wrapped onto it, so
        // that the ellipsis appears when something is cut. Line breaks in that rest become spaces.
        // With a limit of two this happens once one line is stored.
        if (lines.size() == most - 1) {
            lines.append(QFontMetrics(font).elidedText(
                text.mid(line.textStart()).simplified(), Qt::ElideRight, available));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

int FieldFrame::heightForWidth(int width) const
{
    return kNotch + boxHeight() + helperHeight(width);
}

QSize FieldFrame::sizeHint() const
{
    const int width = 280;
    // Once the field has a width, the helper is wrapped to that one; 280 only serves before the
    // first layout.
    return { width, heightForWidth(this->width() > 0 ? this->width() : width) };
}

QSize FieldFrame::minimumSizeHint() const
{
    return { 120, heightForWidth(this->width() > 0 ? this->width() : 280) };
}

// The half pixel puts a one-pixel pen on pixel centres, which keeps the border sharp. A field 280
// wide gets a box from 0.5 to 279.5. Its height comes from boxHeight(), so the helper text lies
// below it.
QRectF FieldFrame::boxRect() const
{
    return QRectF(0.5, kNotch + 0.5, width() - 1.0, boxHeight() - 1.0);
}

// Shared by painting and by the press test, so the icon responds where it is drawn.
QRectF FieldFrame::suffixIconRect() const
{
    const QRectF box = boxRect();
    return { box.right() - 12 - kFieldIconSize, box.center().y() - kFieldIconSize / 2.0,
        kFieldIconSize, kFieldIconSize };
}

void FieldFrame::placeEditor()
{
    const Theme &t = theme();
    const QMargins pad = contentPadding();
    const QFontMetrics metrics(t.font(t.text.bodyLarge));
    const QRectF box = boxRect();
    int left = pad.left();
    int right = pad.right();
    // An icon or picture replaces the side padding with 12 before it, its 24 and 16 after it, 52
    // in all. In a field 280 wide with a prefix icon and 12 of padding at the right, the editor
    // starts at 52 and is 215 wide.
    if (!_prefixIcon.isEmpty() || !_prefixPicture.isNull())
        left = 12 + kFieldIconSize + 16;
    if (!_suffixIcon.isEmpty())
        right = 12 + kFieldIconSize + 16;
    // The extra 2 is the gap that paintEvent() leaves between affix and editor.
    if (!_prefixText.isEmpty())
        left += metrics.horizontalAdvance(_prefixText) + 2;
    if (!_suffixText.isEmpty())
        right += metrics.horizontalAdvance(_suffixText) + 2;
    // A one-line text area is as tall as its line, not as its scroll area's default height.
    const bool lineEditor = qobject_cast<QLineEdit *>(_editor) != nullptr;
    const int editorHeight = _lines > 1 || !lineEditor
        ? linesHeight()
        : qMax(metrics.height() + 4, _editor->sizeHint().height());
    // The width never drops below 10, even when icons and affixes use up the box.
    _editor->setGeometry(int(box.left()) + left, int(box.center().y() - editorHeight / 2.0),
        qMax(10, int(box.width()) - left - right), editorHeight);
    const QFont font = t.font(t.text.bodyLarge);
    // The change function gets a fresh theme font each time, so repeated placing does not pile up
    // its effect.
    _editor->setFont(_editorFontChange ? _editorFontChange(font) : font);
    update();
}

void FieldFrame::setEditorFontChange(QFont (*change)(QFont))
{
    _editorFontChange = change;
    placeEditor();
}

// While the label rests in the editor's place the hint is blanked, or the two texts would overlap.
// A field without a label shows its hint at once.
void FieldFrame::refresh()
{
    showHint(labelFloats() || _label.isEmpty() ? _hint : QString());
    update();
}

void FieldFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeEditor();
    // The size hint follows the width, as the helper wraps: a layout that placed the field at
    // another width asks again, or a helper that wraps onto more lines is cut.
    if (event->size().width() != event->oldSize().width() && heightForWidth(width()) != height())
        updateGeometry();
}

void FieldFrame::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

bool FieldFrame::event(QEvent *event)
{
    // borderColor() asks underMouse() only while painting, so entering and leaving both need a
    // repaint.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave)
        update();
    // The editor's font and place are derived from theme values, so they are worked out again
    // here.
    if (event->type() == QEvent::StyleChange)
        placeEditor();
    return QWidget::event(event);
}

void FieldFrame::mousePressEvent(QMouseEvent *event)
{
    // A press on the icon ends here and does not move the focus; other presses hand it to the
    // editor.
    if (!_suffixIcon.isEmpty() && suffixIconRect().contains(event->position())) {
        emit suffixIconClicked();
        return;
    }
    _editor->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void FieldFrame::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const InputTheme &in = t.components.input;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    const QColor muted = isEnabled() ? t.colors.onSurfaceVariant
                                     : withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    // Follows the order of borderColor() without its hover step, so hovering recolours the border
    // but not the label.
    const QColor accent = !isEnabled() ? muted
        : hasError()                   ? in.errorBorder.value_or(t.colors.error)
        : editorFocused()              ? in.focusedBorder.value_or(t.colors.primary)
                                       : muted;
    if (const QColor fill = fillColor(); fill.isValid())
        painter.fillPath(roundedPath(box, in.radius), fill);

    QFont labelFont = t.font(t.text.bodySmall);
    const QFontMetrics labelMetrics(labelFont);
    QRectF notch;
    if (labelFloats()) {
        const qreal w = labelMetrics.horizontalAdvance(_label) + 8;
        // The gap is 8 wider than the text, 4 at each side. A label 40 wide gets a notch from 8.5
        // to 56.5, with its text starting at 12.5.
        notch = QRectF(box.left() + kLabelInset - 4, 0, w, kNotch * 2);
    }
    painter.save();
    // Cuts the notch out of the border only: the fill is already painted, and restore() lifts the
    // clip before the label is drawn into the gap.
    if (!notch.isNull())
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(notch.toAlignedRect())));
    const int borderWidth = editorFocused() && isEnabled() ? in.focusedBorderWidth : 1;
    painter.setPen(QPen(borderColor(), borderWidth));
    painter.setBrush(Qt::NoBrush);
    // A thicker pen is moved inward so that its outer edge stays where the thin one has it: at
    // width 2 the path shrinks by 0.5 on each side.
    const qreal inset = (borderWidth - 1) / 2.0;
    strokeOnThisThread(
        painter, roundedPath(box.adjusted(inset, inset, -inset, -inset), in.radius), rect());
    painter.restore();

    const QRect editorRect = _editor->geometry();
    if (labelFloats()) {
        painter.setFont(labelFont);
        painter.setPen(accent);
        painter.drawText(notch.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, _label);
    } else if (!_label.isEmpty()) {
        const QFont font = t.font(t.text.bodyLarge);
        painter.setFont(font);
        painter.setPen(hasError() && isEnabled() ? accent : muted);
        QRect labelRect = editorRect;
        // Keeps the resting label at the top of a tall editor, where it would otherwise be centred
        // over the full height.
        if (_labelOnFirstLine)
            labelRect.setHeight(QFontMetrics(font).lineSpacing());
        painter.drawText(labelRect, Qt::AlignVCenter | Qt::AlignLeft, _label);
    }
    // The same condition as for the hint in refresh(): affixes stay away while the label rests in
    // the field.
    const bool showAffixes = labelFloats() || _label.isEmpty();
    painter.setFont(t.font(t.text.bodyLarge));
    painter.setPen(muted);
    if (showAffixes && !_prefixText.isEmpty()) {
        // Right-aligned in a strip ending 2 before the editor, so the text sits against the editor
        // whatever its length.
        painter.drawText(QRect(editorRect.left() - 200, editorRect.top(), 198, editorRect.height()),
            Qt::AlignVCenter | Qt::AlignRight, _prefixText);
    }
    if (showAffixes && !_suffixText.isEmpty()) {
        painter.drawText(QRect(editorRect.right() + 2, editorRect.top(), 200, editorRect.height()),
            Qt::AlignVCenter | Qt::AlignLeft, _suffixText);
    }
    if (!_prefixIcon.isEmpty()) {
        paintIcon(painter,
            QRectF(box.left() + 12, box.center().y() - kFieldIconSize / 2.0, kFieldIconSize,
                kFieldIconSize),
            _prefixIcon, muted);
    }
    if (!_prefixPicture.isNull()) {
        // The picture is centred in the icon's slot at its own size, not scaled. The size takes
        // the pixel ratio into account: 48 pixels at a ratio of 2 fill the 24.
        const QSizeF size = _prefixPicture.deviceIndependentSize();
        painter.drawImage(QPointF(box.left() + 12 + (kFieldIconSize - size.width()) / 2.0,
                              box.center().y() - size.height() / 2.0),
            _prefixPicture);
    }
    if (!_suffixIcon.isEmpty())
        paintIcon(
            painter, suffixIconRect(), _suffixIcon, hasError() && isEnabled() ? accent : muted);

    // Wraps with the same function that helperHeight() measures with, so the lines drawn match the
    // room reserved for this width.
    const QStringList below = helperLines(width());
    if (!below.isEmpty()) {
        const QFont font = helperFont();
        const int lineSpacing = QFontMetrics(font).lineSpacing();
        painter.setFont(font);
        painter.setPen(hasError() && isEnabled() ? accent : in.helperColor.value_or(muted));
        qreal top = box.bottom() + kHelperGap;
        for (const QString &line : below) {
            painter.drawText(
                QRectF(16, top, width() - 32, lineSpacing), Qt::AlignTop | Qt::AlignLeft, line);
            top += lineSpacing;
        }
    }
}

} // namespace ui
