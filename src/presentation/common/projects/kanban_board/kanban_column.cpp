/*
 * Builds one stage's column and keeps its parts in step: a header, a list drawn by a delegate over
 * a model, a note for the empty case and a footer of buttons. setCards() is the entry for data: it
 * works out the limit state, cuts the list if needed and hands the results to the header, the
 * model and the footer. What the user does in the list comes back as row numbers, which are turned
 * into projects before being emitted. The drop look and the limit state meet in paintEvent(),
 * which draws the background and accent bar beneath the child widgets.
 */
#include "presentation/common/projects/kanban_board/kanban_column.h"

#include "presentation/common/projects/kanban_board/kanban_card_delegate.h"
#include "presentation/common/projects/kanban_board/kanban_column_header.h"
#include "presentation/common/projects/kanban_board/kanban_column_model.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"
#include "presentation/common/projects/kanban_card/kanban_card_layout.h"

#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

// Both the bar's painted height and the layout's top margin, so the header starts right below the
// bar.
constexpr int kAccentHeight = 3;
constexpr int kBodyPadding = 12;

/// The large no-entry sign over a column that refuses the hovering card.
class KanbanRefuseLayer : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The sign takes a third of the column's width, up to 96: at a width of 240 it is 80, at 330
    // it stays at 96. It is centred both ways.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const qreal size = std::min(96, width() / 3);
        ui::paintIcon(painter, QRectF((width() - size) / 2, (height() - size) / 2, size, size),
            u"block"_s, ui::withAlpha(ui::theme().colors.error, 0.3));
    }
};

// The button has no parent yet; adding it to the footer's layout hands it to the footer widget,
// which then owns it.
QPushButton *textButton(const QString &name)
{
    auto *button = new QPushButton;
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// Members are initialised in the order the class declares them, so the model and the delegate must
// stay declared before the list that is built from them. The context is kept by reference, here
// and in the delegate, and has to outlive the column.
KanbanColumn::KanbanColumn(
    const KanbanCardContext &context, const AppLocalizations &l10n, Setup setup, QWidget *parent)
    : QFrame(parent)
    , _context(context)
    , _l10n(l10n)
    , _setup(setup)
    , _header(new KanbanColumnHeader(l10n, setup.compact, setup.withAdd, this))
    , _model(new KanbanColumnModel(this))
    , _delegate(new KanbanCardDelegate(context, this))
    , _list(new KanbanColumnView(_model, _delegate, this))
    , _empty(new QLabel(texts::noProjects(l10n), this))
    , _footer(new QWidget(this))
    , _more(textButton(u"kanbanColumnViewMore"_s))
    , _less(textButton(u"kanbanColumnShowLess"_s))
    , _viewAll(new QToolButton(this))
    , _refuseLayer(new KanbanRefuseLayer(this))
    , _tint(new QVariantAnimation(this))
{
    setObjectName(u"kanbanColumn"_s);
    setFixedWidth(kKanbanColumnWidth);
    const ui::Theme &theme = ui::theme();
    _empty->setObjectName(u"kanbanColumnEmpty"_s);
    // A compact column stands in a card whose right edge may cut it: its note starts at the left,
    // where it stays readable beside the scroll fade.
    _empty->setAlignment((setup.compact ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignTop);
    _empty->setContentsMargins(0, ui::theme().spacing.xl, 0, ui::theme().spacing.xl);
    keepMutedText(_empty);
    _empty->setFont(theme.font(theme.text.bodyMedium));
    // The layer covers the whole column when shown, so it must let the mouse through to the cards
    // and buttons below.
    _refuseLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
    _refuseLayer->hide();
    _less->setText(texts::showLess(l10n));
    _viewAll->setObjectName(u"kanbanColumnViewAll"_s);
    _viewAll->setAutoRaise(true);
    _viewAll->setIcon(ui::icon(u"open_in_new"_s, theme.colors.primary, 18));
    _viewAll->setToolTip(texts::viewAllFemale(l10n));
    for (QPushButton *button : { _more, _less }) {
        QPalette p = button->palette();
        p.setColor(QPalette::ButtonText, theme.colors.primary);
        button->setPalette(p);
    }
    auto *footer = new QHBoxLayout(_footer);
    footer->setContentsMargins(kBodyPadding, 0, kBodyPadding, ui::theme().spacing.sm);
    footer->addWidget(_more, 1);
    footer->addWidget(_less, 1);
    footer->addWidget(_viewAll);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kAccentHeight, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(_header);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(kBodyPadding, ui::theme().spacing.xs, kBodyPadding, 0);
    body->addWidget(_list, 1);
    body->addWidget(_empty);
    layout->addLayout(body, 1);
    layout->addWidget(_footer);
    if (setup.compact) {
        // The list's size hint then follows its cards, so a compact column is as tall as its
        // content and needs no scroll bar.
        _list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        _list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addStretch(0);
    }

    _tint->setDuration(200);
    // Each step of the animation stores the opacity that paintEvent() gives the tint, then asks
    // for a repaint.
    connect(_tint, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _tintProgress = value.toReal();
        update();
    });
    connect(_header, &KanbanColumnHeader::addRequested, this, &KanbanColumn::addRequested);
    // The same button serves two set-ups: with the toggle it opens the column in place, without it
    // the request to view all goes to whoever listens.
    connect(_more, &QPushButton::clicked, this, [this] {
        if (_setup.withExpandToggle)
            emit expandToggled();
        else
            emit viewAllRequested();
    });
    connect(_less, &QPushButton::clicked, this, &KanbanColumn::expandToggled);
    connect(_viewAll, &QToolButton::clicked, this, &KanbanColumn::viewAllRequested);
    // Rows count within the model, which may hold just the first cards, so the signals carry the
    // project itself.
    connect(_list, &KanbanColumnView::cardTapped, this,
        [this](int row) { emit cardTapped(_model->project(row)); });
    connect(_list, &KanbanColumnView::contextMenuRequested, this,
        [this](int row, QPoint pos) { emit contextMenuRequested(_model->project(row), pos); });
    connect(_list, &KanbanColumnView::cardLifted, this, [this](int row, QPoint grab, QPoint pos) {
        emit cardLifted(_model->project(row), grab, pos);
    });
    connect(_list, &KanbanColumnView::cardDragged, this, &KanbanColumn::cardDragged);
    connect(_list, &KanbanColumnView::cardDropped, this, &KanbanColumn::cardDropped);
    connect(_list, &KanbanColumnView::reorderRequested, this, &KanbanColumn::reorderRequested);
    // A card without a thumbnail address has nothing to load again, and the request ends here.
    connect(_list, &KanbanColumnView::retryRequested, this, [this](int row) {
        if (const std::optional<QString> url = kanbanCardThumbnailUrl(_model->project(row)))
            emit retryRequested(*url);
    });
}

// The limit state and the header's count are taken from all the cards, while the model gets just
// the visible ones, so collapsing a column never changes its count.
void KanbanColumn::setCards(const KanbanStage &stage, const QList<Project> &cards,
    const QSet<QString> &pendingIds, bool showWipLimits, bool expanded)
{
    _stage = stage;
    _cards = cards;
    _wip = kanbanWip(stage, cards.size(), showWipLimits);
    // With a maximum of 5 and 8 cards, a collapsed column shows the first 5 and the footer is told
    // of 3 hidden ones. With exactly 5 cards, or when expanded, nothing is cut and the hidden
    // count is 0.
    const bool truncated
        = !expanded && _setup.maxProjects && cards.size() > qsizetype(*_setup.maxProjects);
    const QList<Project> visible = truncated ? cards.first(*_setup.maxProjects) : cards;
    _header->setState(stage, cards.size(), _wip);
    // Hit areas are kept by row number, and a row may now hold another project; old areas would
    // send a press to the wrong card's controls.
    _delegate->forgetHitAreas();
    _model->setProjects(visible, pendingIds);
    // The list and the empty note exclude each other: exactly one of them is left visible.
    _list->setVisible(!visible.isEmpty());
    _empty->setVisible(visible.isEmpty());
    buildFooter(truncated ? cards.size() - *_setup.maxProjects : 0, expanded);
    // The accent bar and the over-limit tint depend on the stage and the limit state just set.
    update();
}

// The painted cards belong to the shared context, so this drops the kept pictures of every column
// using that context, though just this column's viewport is asked to repaint.
void KanbanColumn::refreshCards()
{
    _delegate->forgetPaintedCards();
    _list->viewport()->update();
}

// The measures must go before the new layout, or the rows would be laid out from the kept heights.
void KanbanColumn::remeasureCards()
{
    _delegate->forgetSizes();
    _list->doItemsLayout();
}

int KanbanColumn::paintCardsAhead(int cards)
{
    // A column without cards has its list hidden, so there is nothing to prepare.
    if (!_list->isVisible())
        return 0;
    const QRect shown = _list->viewport()->rect();
    const qreal ratio = _list->viewport()->devicePixelRatioF();
    int painted = 0;
    // The budget counts cards painted now; those already kept or pending return false and use none
    // of it. Repeated calls with a small budget thus move on through the rows in view.
    for (int row = 0; row < _model->rowCount() && painted < cards; ++row) {
        const QModelIndex index = _model->index(row);
        const QRect rect = _list->visualRect(index);
        // Rows run from top to bottom, so the first one below the viewport ends the search.
        if (rect.top() > shown.bottom())
            break;
        if (rect.intersects(shown) && _delegate->paintAhead(index, rect, ratio))
            ++painted;
    }
    return painted;
}

// A cut column offers the button for its hidden cards; an expanded one with the toggle offers to
// show less, with the view-all button beside it if set up. With neither, the whole footer is
// hidden and takes no height.
void KanbanColumn::buildFooter(qsizetype hidden, bool expanded)
{
    const bool more = hidden > 0;
    const bool less = expanded && !more && _setup.withExpandToggle;
    _more->setText(texts::viewAll(_l10n, int(hidden)));
    _more->setVisible(more);
    _less->setVisible(less);
    _viewAll->setVisible(less && _setup.withViewAll);
    _footer->setVisible(more || less);
}

void KanbanColumn::setDropLook(DropLook look)
{
    // Without this, repeated calls with the same look during a drag would restart the fade from
    // zero each time.
    if (look == _look)
        return;
    _look = look;
    _refuseLayer->setVisible(look == DropLook::Refuse);
    _refuseLayer->raise();
    // The new look fades in from nothing over the animation's 200 ms; the previous one is dropped
    // at once, as just the current look is painted.
    _tint->stop();
    _tint->setStartValue(0.0);
    _tint->setEndValue(1.0);
    _tint->start();
}

void KanbanColumn::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The layer is in no layout, so its size has to follow the column by hand.
    _refuseLayer->setGeometry(rect());
}

void KanbanColumn::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal r = scaledRadius(CornerRadii::circular(12)).topLeft.width();
    QPainterPath shape;
    // The 2 pixel border is centred on this outline, so the inset of 1 keeps its outer half inside
    // the widget at the top and sides. The top corners are rounded, the bottom ones square.
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, 0);
    shape.moveTo(box.bottomLeft());
    shape.lineTo(box.left(), box.top() + r);
    shape.quadTo(box.topLeft(), QPointF(box.left() + r, box.top()));
    shape.lineTo(box.right() - r, box.top());
    shape.quadTo(box.topRight(), QPointF(box.right(), box.top() + r));
    shape.lineTo(box.bottomRight());
    shape.closeSubpath();
    const QColor stageColor = QColor::fromRgba(_stage.color());
    QColor fill = Qt::transparent;
    QColor border = Qt::transparent;
    // A hovering card's look takes the place of the over-limit tint, which shows when no card
    // hovers. Without either, both colours stay transparent.
    switch (_look) {
    case DropLook::Refuse:
        fill = ui::withAlpha(theme.colors.error, 0.05);
        border = theme.colors.error;
        break;
    case DropLook::Accept:
        fill = ui::withAlpha(stageColor, 0.08);
        border = stageColor;
        break;
    case DropLook::None:
        if (_wip.overLimit) {
            fill = ui::withAlpha(theme.colors.errorContainer, 0.3);
            border = theme.colors.error;
        }
        break;
    }
    // The fade applies to the fill and border alone; opacity goes back to 1 so the accent bar
    // stays solid while the look changes.
    painter.setOpacity(_tintProgress);
    painter.fillPath(shape, fill);
    if (border.alpha() > 0) {
        painter.setPen(QPen(border, 2));
        painter.drawPath(shape);
    }
    painter.setOpacity(1);
    // The clip makes the bar follow the rounded top corners. As the outline starts at 1, about 2
    // of the bar's 3 pixels remain visible.
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(
        QRectF(0, 0, width(), kAccentHeight), _wip.overLimit ? theme.colors.error : stageColor);
    painter.restore();
}
