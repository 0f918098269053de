/*
 * Builds a scrollable list of clickable rows inside a popup tied to an address field. The
 * constructor creates one row per suggestion, wires its click to the given callback, watches the
 * field and its window for events, and only then places and raises the layer. wantedSize derives
 * the height from the number of rows in the layout, so the rows must be added before the layer is
 * measured.
 */
#include "presentation/common/maps/address_suggestions_layer.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRowHeight = 52;
constexpr qreal kMaxWindowShare = 0.35;

// One dense row: a pin, the main text over the secondary text, each cut with an ellipsis.
class AddressSuggestionRow final : public QAbstractButton {
public:
    AddressSuggestionRow(const AddressSuggestion &suggestion, QWidget *parent)
        : QAbstractButton(parent)
        , _suggestion(suggestion)
    {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(kRowHeight);
        setAccessibleName(suggestion.description);
        setObjectName(suggestion.placeId);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ui::Theme &theme = ui::theme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse())
            painter.fillRect(rect(), ui::withAlpha(theme.colors.onSurface, 0.08));
        ui::paintIcon(painter, QRectF(16, (height() - 24) / 2.0, 24, 24), u"location_on"_s,
            theme.colors.onSurfaceVariant);
        // Text starts after a 16 px margin, the 24 px icon and a 16 px gap. With a row width of
        // 300 the text gets 300 - 56 - 16 = 228 px.
        const int left = 56;
        const int textWidth = width() - left - 16;
        QFont main = theme.font(theme.text.bodyMedium.withWeight(500));
        painter.setFont(main);
        painter.setPen(theme.colors.onSurface);
        // The two text lines span 7 to 27 and 27 to 45, which leaves 7 px above and below in a 52
        // px row.
        const QRect mainBox(left, 7, textWidth, 20);
        painter.drawText(mainBox, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(main).elidedText(_suggestion.mainText, Qt::ElideRight, textWidth));
        QFont secondary = theme.font(theme.text.bodySmall);
        painter.setFont(secondary);
        painter.setPen(theme.colors.onSurfaceVariant);
        const QRect secondaryBox(left, 27, textWidth, 18);
        painter.drawText(secondaryBox, Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(secondary).elidedText(
                _suggestion.secondaryText, Qt::ElideRight, textWidth));
    }

private:
    AddressSuggestion _suggestion;
};

} // namespace

AddressSuggestionsLayer::AddressSuggestionsLayer(QWidget *field,
    const QList<AddressSuggestion> &suggestions,
    std::function<void(const AddressSuggestion &)> onPicked)
    : FieldPopupLayer(field)
{
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so long text is elided instead of scrolled
    // sideways.
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    _rows = new QVBoxLayout(content);
    _rows->setContentsMargins(0, ui::theme().spacing.xs + ui::theme().spacing.xxs, 0,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    _rows->setSpacing(0);
    for (const AddressSuggestion &suggestion : suggestions) {
        auto *row = new AddressSuggestionRow(suggestion, content);
        // The lambda holds its own copies, so a later click does not depend on the caller's list.
        connect(
            row, &QAbstractButton::clicked, this, [onPicked, suggestion] { onPicked(suggestion); });
        _rows->addWidget(row);
    }
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    field->installEventFilter(this);
    field->window()->installEventFilter(this);
    place();
    raise();
}

QSize AddressSuggestionsLayer::wantedSize(const QWidget &field) const
{
    // A field that has no width yet gets a 300 px card.
    const int width = field.width() > 0 ? field.width() : 300;
    // Three rows want 3 * 52 + 12 = 168 px and fit under the 280 px limit of an 800 px window; six
    // want 324, are cut to 280 and scroll.
    const int wanted = _rows->count() * kRowHeight + 12;
    const int tallest = static_cast<int>(field.window()->height() * kMaxWindowShare);
    return { width, std::min(wanted, tallest) };
}

QColor AddressSuggestionsLayer::surfaceColor() const
{
    const ui::Theme &theme = ui::theme();
    // A theme that leaves the container colour invalid falls back to its plain surface colour.
    return theme.colors.surfaceContainerLow.isValid() ? theme.colors.surfaceContainerLow
                                                      : theme.colors.surface;
}
