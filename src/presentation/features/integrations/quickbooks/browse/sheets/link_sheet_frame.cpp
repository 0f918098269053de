/*
 * Runs a modal pick sheet over records it knows only by their count and by callbacks that build a
 * row or test a query for an index. Typing goes to LinkSheet::filter, which gives LinkRowsModel
 * the indexes that match; LinkRowPainter then asks the model for each row it draws. A click or key
 * press goes through choose, which turns the position on screen back into the record's index and
 * emits it. pickInLinkSheet records the first choice, closes the sheet and deletes it before
 * returning, so the callbacks may refer to the caller's locals.
 */
#include "presentation/features/integrations/quickbooks/browse/sheets/link_sheet_frame.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/dialog_header.h"
#include "presentation/common/widgets/fields/search_field.h"
#include "presentation/common/widgets/painted_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/integrations/quickbooks/shared/card_list.h"

#include "ui/avatar.h"
#include "ui/bottom_sheet.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// Maps positions on screen to record indexes: with _shown as {2, 5}, row 1 on screen is record 5.
// Rows are not stored. Each rowAt call runs the callback again, for painting, flags and choosing
// alike, so the callback should be cheap and give the same answer while the sheet is open.
class LinkRowsModel : public QAbstractListModel {
public:
    LinkRowsModel(std::function<LinkRow(int)> rowOf, QObject *parent)
        : QAbstractListModel(parent)
        , _rowOf(std::move(rowOf))
    { }

    void setShown(QList<int> shown)
    {
        // The two reset calls must enclose the change: they make the view drop its old indexes and
        // read the row count anew.
        beginResetModel();
        _shown = std::move(shown);
        endResetModel();
    }
    [[nodiscard]] const QList<int> &shown() const { return _shown; }
    [[nodiscard]] LinkRow rowAt(int shownRow) const { return _rowOf(_shown.at(shownRow)); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(_shown.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= _shown.size())
            return {};
        // Painting does not use these roles, as it reads the whole LinkRow; they give the title
        // and subtitle to Qt's accessibility support.
        if (role == Qt::DisplayRole)
            return rowAt(index.row()).title;
        if (role == Qt::AccessibleDescriptionRole)
            return rowAt(index.row()).subtitle;
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid() || index.row() >= _shown.size() || !rowAt(index.row()).enabled)
            return Qt::NoItemFlags;
        // Enabled but not selectable: a row can be clicked, yet never stays selected.
        return Qt::ItemIsEnabled;
    }

private:
    std::function<LinkRow(int)> _rowOf;
    QList<int> _shown;
};

namespace {

struct LinkRowFonts {
    QFont title;
    QFont subtitle;
    QFont marker;
};

LinkRowFonts linkRowFonts(const ui::Theme &theme)
{
    return { .title = theme.font(theme.text.bodyLarge.withWeight(600)),
        .subtitle = theme.font(theme.text.bodySmall),
        .marker = theme.font(theme.text.labelSmall.withWeight(600)) };
}

// The initials avatar's and the icon circle's size: a radius of 18.
int leadingSize(const ui::Theme &theme)
{
    return theme.spacing.xl + theme.spacing.md;
}

// A rounded marker of `text` in `colours`, ending at `right`; the left edge it took.
int paintMarker(QPainter &painter, int right, int top, int height, const QString &text,
    const QFont &font, const BadgeColors &colours)
{
    const ui::Theme &theme = ui::theme();
    const int width = paintedTextWidth(font, text) + 2 * theme.spacing.sm;
    const QRect box(right - width, top, width, height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.background);
    painter.drawPath(ui::roundedPath(QRectF(box), theme.spacing.md));
    drawPaintedText(painter, box, text, font, colours.foreground, Qt::AlignCenter);
    return box.left();
}

class LinkRowPainter : public QStyledItemDelegate {
public:
    explicit LinkRowPainter(QListView *view)
        : QStyledItemDelegate(view)
        , _view(view)
    { }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        const ui::Theme &theme = ui::theme();
        const LinkRowFonts fonts = linkRowFonts(theme);
        // The height comes from the fonts and spacing alone, never from the row, which is what
        // lets the list use setUniformItemSizes.
        const int text = QFontMetrics(fonts.title).height() + theme.spacing.xxs
            + QFontMetrics(fonts.subtitle).height();
        return { listCardWidth(*_view), std::max(text, leadingSize(theme)) + 2 * theme.spacing.sm };
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override
    {
        // The cast is unchecked, so the list must be given LinkRowsModel itself, with no proxy
        // model between.
        const auto *model = static_cast<const LinkRowsModel *>(index.model());
        const LinkRow row = model->rowAt(index.row());
        const ui::Theme &theme = ui::theme();
        const LinkRowFonts fonts = linkRowFonts(theme);
        const BadgeColors linked = tonalPair(argb(fixedcolors::kForest), theme.isDark());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Set before anything is drawn, so the whole row fades, its chip included; restore()
        // undoes it for the next row.
        if (!row.enabled)
            painter->setOpacity(0.5);
        const QRect rect = option.rect;
        if (row.enabled && option.state.testFlag(QStyle::State_MouseOver)) {
            ui::paintStateLayer(*painter, ui::roundedPath(QRectF(rect), theme.spacing.sm),
                theme.colors.onSurface, 0.08);
        }
        const QRect inner = rect.adjusted(
            theme.spacing.lg, theme.spacing.sm, -theme.spacing.lg, -theme.spacing.sm);

        // The leading circle.
        const int size = leadingSize(theme);
        const QRectF circle(inner.left(), inner.center().y() - size / 2.0, size, size);
        const QColor circleFill
            = row.leadingMatched ? linked.background : theme.colors.primaryContainer;
        const QColor circleInk
            = row.leadingMatched ? linked.foreground : theme.colors.onPrimaryContainer;
        painter->setPen(Qt::NoPen);
        painter->setBrush(circleFill);
        painter->drawEllipse(circle);
        if (row.leadingIcon.isEmpty()) {
            drawPaintedText(*painter, circle.toRect(), ui::Avatar::initialsOf(row.title),
                fonts.marker, circleInk, Qt::AlignCenter);
        } else {
            const qreal icon = size / 2.0 + theme.spacing.xxs;
            ui::paintIcon(*painter,
                QRectF(circle.center().x() - icon / 2, circle.center().y() - icon / 2, icon, icon),
                row.leadingIcon, circleInk);
        }

        // The chip, then the texts in the room left.
        const int titleHeight = QFontMetrics(fonts.title).height();
        const int subtitleHeight = QFontMetrics(fonts.subtitle).height();
        const int top = inner.center().y() - (titleHeight + theme.spacing.xxs + subtitleHeight) / 2;
        // QRect::right() is one short of the edge: for left 0 and width 100 it gives 99, while
        // paintMarker needs 100 to end its box flush.
        int right = inner.right() + 1;
        // The chip is placed first because it narrows both text lines; the badges after it narrow
        // only the title's.
        if (!row.chip.isEmpty()) {
            const int chipHeight = QFontMetrics(fonts.marker).height() + theme.spacing.xs;
            right = paintMarker(*painter, right, inner.center().y() - chipHeight / 2, chipHeight,
                        row.chip, fonts.marker, linked)
                - theme.spacing.sm;
        }
        const int left = int(circle.right()) + theme.spacing.md;
        int titleRight = right;
        const int badgeHeight = QFontMetrics(fonts.marker).height() + theme.spacing.xxs;
        // Markers are laid from right to left, so going backwards through the list leaves the
        // first badge leftmost. Each marker's left edge, less a gap, becomes the right end for the
        // next one and at last for the title.
        for (auto badge = row.badges.crbegin(); badge != row.badges.crend(); ++badge) {
            titleRight = paintMarker(*painter, titleRight, top + (titleHeight - badgeHeight) / 2,
                             badgeHeight, badge->text, fonts.marker,
                             tonalPair(badge->colour, theme.isDark()))
                - theme.spacing.xs;
        }
        // In a narrow row the markers may reach past the start of the text; the width is then held
        // at 0 instead of going negative.
        drawPaintedText(*painter, QRect(left, top, std::max(0, titleRight - left), titleHeight),
            row.title, fonts.title, theme.colors.onSurface, Qt::AlignLeft | Qt::AlignVCenter);
        drawPaintedText(*painter,
            QRect(left, top + titleHeight + theme.spacing.xxs, std::max(0, right - left),
                subtitleHeight),
            row.subtitle, fonts.subtitle, theme.colors.outline, Qt::AlignLeft | Qt::AlignVCenter);
        painter->restore();
    }

private:
    QListView *_view;
};

} // namespace

// The other initialisers read _content, not the parameter, which has been moved from by then;
// _content therefore has to be declared before the members built from it.
LinkSheet::LinkSheet(LinkSheetContent content, QWidget *parent)
    : QWidget(parent)
    , _content(std::move(content))
    , _search(new SearchField(_content.searchHint))
    , _list(new QListView)
    , _model(new LinkRowsModel(_content.rowOf, this))
    , _body(new QStackedLayout)
{
    setObjectName(_content.name + u"Sheet"_s);
    const ui::Theme &theme = ui::theme();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(theme.spacing.sm);
    layout->addWidget(new DialogHeader({
        .title = _content.title,
        .subtitle = _content.subtitle,
        .onClose = [this] { emit closeRequested(); },
    }));
    if (_content.belowHeader)
        layout->addWidget(_content.belowHeader);
    _search->setObjectName(_content.name + u"Search"_s);
    layout->addWidget(_search);
    if (!_content.createLabel.isEmpty()) {
        auto *create = new ui::Button(_content.createLabel, ui::Button::Variant::Outlined);
        create->setObjectName(_content.name + u"Create"_s);
        create->setIconName(u"add_circle"_s);
        create->setContentColor(tonalPair(argb(fixedcolors::kForest), theme.isDark()).foreground);
        create->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(create);
        connect(create, &ui::Button::clicked, this, &LinkSheet::createRequested);
        // The empty view offers the same action as the button. This has to be set before
        // EmptyState is built from _content.empty further down.
        _content.empty.actionLabel = _content.createLabel;
        _content.empty.onAction = [this] { emit createRequested(); };
    }

    _list->setObjectName(_content.name + u"List"_s);
    _list->setModel(_model);
    _list->setItemDelegate(new LinkRowPainter(_list));
    _list->setUniformItemSizes(true);
    setUpCardList(_list);
    // One click may raise both signals, depending on the platform's activation setting;
    // pickInLinkSheet keeps only the first choice.
    connect(_list, &QListView::clicked, this,
        [this](const QModelIndex &index) { choose(index.row()); });
    connect(_list, &QListView::activated, this,
        [this](const QModelIndex &index) { choose(index.row()); });
    auto *empty = new EmptyState(_content.empty);
    empty->setObjectName(_content.name + u"Empty"_s);
    // The empty view scrolls in the list's room when that is shorter than it.
    auto *emptyRoom = new QScrollArea;
    emptyRoom->setWidgetResizable(true);
    emptyRoom->setFrameShape(QFrame::NoFrame);
    emptyRoom->setWidget(empty);
    emptyRoom->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns this on for its widget, so it must be turned off afterwards, or
    // the view would paint its own background.
    empty->setAutoFillBackground(false);
    // Page 0 is the list and page 1 the empty view; filter switches between them by these numbers.
    _body->addWidget(_list);
    _body->addWidget(emptyRoom);
    // The rows take the room the sheet leaves them and ask it for none.
    auto *rows = new QWidget;
    rows->setLayout(_body);
    rows->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    layout->addWidget(rows, 1);

    connect(_search, &SearchField::changed, this, &LinkSheet::filter);
    _query = u"\n"_s; // no query typed matches it: the first filter always lists
    // Comes after both pages are added, because it fills the model and then picks a page of _body.
    filter(QString());
    _search->setFocus();
}

const QList<int> &LinkSheet::shown() const
{
    return _model->shown();
}

LinkRow LinkSheet::row(int shownRow) const
{
    return _model->rowAt(shownRow);
}

void LinkSheet::filter(const QString &query)
{
    if (query == _query)
        return;
    _query = query;
    // Only the case is folded; blanks are kept and count as part of the query. An empty query
    // lists every record without asking matches, so that callback never gets one.
    const QString lowered = query.toLower();
    QList<int> shown;
    shown.reserve(_content.count);
    for (int i = 0; i < _content.count; ++i) {
        if (lowered.isEmpty() || _content.matches(i, lowered))
            shown.append(i);
    }
    _model->setShown(std::move(shown));
    _body->setCurrentIndex(_model->shown().isEmpty() ? 1 : 0);
}

void LinkSheet::choose(int shownRow)
{
    // Disabled rows are refused here as well, so a linked record cannot be chosen whichever signal
    // leads here.
    if (shownRow < 0 || shownRow >= _model->shown().size() || !_model->rowAt(shownRow).enabled)
        return;
    emit chosen(_model->shown().at(shownRow));
}

// Blocks in exec() until the sheet closes. The result holds a row or the wish to create, never
// both, and neither when the sheet was just closed.
LinkChoice pickInLinkSheet(QWidget *context, LinkSheetContent content)
{
    if (!context)
        return {};
    auto *body = new LinkSheet(std::move(content));
    ui::BottomSheet *sheet = AppBottomSheet::build(context, body, 0.7);
    sheet->setDragRange(0.5, AppBottomSheet::kMaxShare);
    LinkChoice choice;
    // choice is a local held by reference; with the sheet as context object, the connection ends
    // when the sheet is deleted, before choice goes.
    QObject::connect(body, &LinkSheet::chosen, sheet, [sheet, &choice](int row) {
        if (choice.row || choice.create)
            return;
        choice.row = row;
        sheet->accept();
    });
    QObject::connect(body, &LinkSheet::createRequested, sheet, [sheet, &choice] {
        if (choice.row || choice.create)
            return;
        choice.create = true;
        sheet->accept();
    });
    QObject::connect(body, &LinkSheet::closeRequested, sheet, &QDialog::reject);
    // The sheet can be destroyed while exec() runs its event loop, for instance along with a
    // parent; the guard is then null, and deleting null does nothing.
    QPointer<ui::BottomSheet> guard(sheet);
    sheet->exec();
    // The rows read the caller's records, which go once this returns.
    delete guard.data();
    return choice;
}
