/*
 * Builds the organisation chart as a tree of graphics items and shows it in a view that can be
 * panned, zoomed and tilted. Each rebuild groups the members anew, makes the boxes from the
 * company down to the members, wraps them in one root item and puts that in the cleared scene.
 * Folding a box only changes a stored override and rebuilds, so no item outlives a toggle. Zoom
 * lives in the view's transform and tilt in the root item's, which is why a rebuild keeps the zoom
 * but has to apply the tilt again. Fitting works on the untilted size and runs after a resize when
 * the member count has not been fitted yet.
 */
#include "presentation/features/team/org_chart/team_org_chart.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/keyboard_shortcuts.h"
#include "l10n/texts/quote_pdf_settings_hub.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/common/team/participant_groups.h"
#include "presentation/common/widgets/images/network_image_cache.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/avatar.h"
#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/network_image_loader.h"
#include "ui/popup_menu.h"
#include "ui/slider.h"
#include "ui/theme.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kCompanyWidth = 268;
constexpr qreal kLevelWidth = 208;
constexpr qreal kMemberWidth = 248;
constexpr qreal kBoxHeight = 56;
constexpr qreal kChartAvatarRadius = 16;
constexpr qreal kStub = 14;
constexpr qreal kStrip = 18;
// Added on both sides of a child, so neighbouring boxes stand 16 apart.
constexpr qreal kChildPadding = 8;
constexpr qreal kContentPadding = 16;
constexpr qreal kInviteSize = 28;
// The turn at full tilt, about 12.6 degrees.
constexpr qreal kTiltRadians = 0.22;
constexpr qreal kPerspective = 0.0016;

// Replaces the alpha of its own copy; an alpha the colour already had is not multiplied in.
QColor faint(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QColor lineColor()
{
    return faint(ui::theme().colors.outline, 0.6);
}

// One box of the chart: an icon, a label, an optional count and subtitle, and the invite and
// menu buttons it may carry at its right. A press runs the region's action.
class ChartBox : public QGraphicsItem {
public:
    // The builders below fill this with designated initialisers, which must follow the order of
    // declaration, so moving a field can break them. An empty callback or optional leaves out its
    // button, chevron or count.
    struct Parts {
        qreal width = kLevelWidth;
        QString icon;
        QString label;
        QString subtitle;
        QColor accent;
        std::optional<int> count;
        bool strong = false;
        std::optional<bool> unfolded;
        std::function<void()> onTap;
        std::function<void()> onInvite;
        std::function<void(QPoint)> onMenu;
        QString badge;
        bool blocked = false;
        // A member's box shows the member's picture, else initials, in place of the icon.
        std::optional<QString> avatarName;
        QString avatarUrl;
    };

    explicit ChartBox(Parts parts)
        : _parts(std::move(parts))
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setCursor(_parts.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    // Fixed for the item's life, so no geometry change has to be announced to the scene.
    QRectF boundingRect() const override { return { 0, 0, _parts.width, kBoxHeight }; }

    // Works inwards from the right: each part that is present moves the right edge further left,
    // and the label gets what remains.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        const ui::Theme &theme = ui::theme();
        painter->setRenderHint(QPainter::Antialiasing);
        // Inset so that the border's pen stays inside the bounding rectangle, the area the scene
        // repaints.
        const QRectF box = boundingRect().adjusted(1, 1, -1, -1);
        painter->setPen(QPen(faint(_parts.accent, 0.35), 1));
        QColor fill = theme.colors.surface;
        // An opaque surface goes under the translucent accent, so that nothing behind the box
        // shines through the tint.
        painter->setBrush(fill);
        painter->drawRoundedRect(box, 12, 12);
        painter->setBrush(faint(_parts.accent, _parts.strong ? 0.12 : 0.06));
        painter->drawRoundedRect(box, 12, 12);
        const QColor ink = readableAccent(_parts.accent);
        if (_parts.avatarName)
            paintAvatar(*painter);
        else
            ui::paintIcon(*painter, QRectF(10, kBoxHeight / 2 - 9, 18, 18), _parts.icon, ink);
        // The edge so far. In a facility box of 208 it starts at 201; the invite button moves it
        // to 174, the chevron to 156, and a 26 wide count pill to 124, leaving 88 for a label that
        // starts at 36.
        qreal right = box.right() - 6;
        if (_parts.onMenu) {
            ui::paintIcon(*painter, menuRect(), u"more_vert"_s, theme.colors.onSurfaceVariant);
            right = menuRect().left();
        }
        if (_parts.onInvite) {
            ui::paintIcon(*painter, inviteRect().adjusted(5, 5, -5, -5), u"person_add"_s, ink);
            right = inviteRect().left();
        }
        if (_parts.unfolded) {
            const QRectF chevron(right - 18, kBoxHeight / 2 - 8, 16, 16);
            ui::paintIcon(*painter, chevron,
                *_parts.unfolded ? u"expand_more"_s : u"chevron_right"_s,
                theme.colors.onSurfaceVariant);
            right = chevron.left();
        }
        QString countText;
        if (_parts.count) {
            countText = QString::number(*_parts.count);
            QFont font = painter->font();
            font.setPixelSize(11);
            font.setBold(true);
            painter->setFont(font);
            // The 12 is the pill's padding, 6 on each side of the number.
            const qreal width = QFontMetricsF(font).horizontalAdvance(countText) + 12;
            const QRectF pill(right - width - 2, kBoxHeight / 2 - 9, width, 18);
            painter->setPen(Qt::NoPen);
            painter->setBrush(faint(_parts.accent, 0.12));
            painter->drawRoundedRect(pill, 8, 8);
            painter->setPen(ink);
            painter->drawText(pill, Qt::AlignCenter, countText);
            right = pill.left() - 4;
        }
        QFont title = theme.font(_parts.strong ? theme.text.titleMedium : theme.text.bodyMedium);
        title.setWeight(QFont::DemiBold);
        painter->setFont(title);
        painter->setPen(theme.colors.onSurface);
        // The avatar spans 8 to 40, so the text starts at 46; the icon ends at 28 and the text
        // after it starts at 36.
        const qreal left = _parts.avatarName ? 2 * kChartAvatarRadius + 14 : 36;
        QString label = _parts.label;
        if (!_parts.badge.isEmpty())
            label += u"  ("_s + _parts.badge + u')';
        // Alone, the label is centred over the full height; with a subtitle it takes 8 to 28 and
        // the subtitle 30 to 48.
        const QRectF labelBox(left, _parts.subtitle.isEmpty() ? 0 : 8, right - left,
            _parts.subtitle.isEmpty() ? kBoxHeight : 20);
        painter->drawText(labelBox, Qt::AlignVCenter | Qt::AlignLeft,
            QFontMetricsF(title).elidedText(label, Qt::ElideRight, labelBox.width()));
        if (!_parts.subtitle.isEmpty()) {
            QFont small = theme.font(theme.text.bodySmall);
            small.setPixelSize(11);
            painter->setFont(small);
            painter->setPen(theme.colors.onSurfaceVariant);
            const QRectF subtitleBox(left, 30, right - left, 18);
            painter->drawText(subtitleBox, Qt::AlignVCenter | Qt::AlignLeft,
                QFontMetricsF(small).elidedText(
                    _parts.subtitle, Qt::ElideRight, subtitleBox.width()));
        }
        if (_parts.blocked)
            ui::paintIcon(*painter, QRectF(box.left() + 4, box.top() + 4, 14, 14), u"block"_s,
                readableAccent(argb(fixedcolors::kBrick)));
    }

private:
    // Reads avatarName without a test, so it may be called only when that is set, as paint does.
    void paintAvatar(QPainter &painter) const
    {
        const ui::Theme &theme = ui::theme();
        const QRectF circle(
            8, kBoxHeight / 2 - kChartAvatarRadius, 2 * kChartAvatarRadius, 2 * kChartAvatarRadius);
        ui::NetworkImageLoader &pictures = networkImageCache();
        // Painting takes just a picture that is in memory already; a missing one is requested
        // below and initials stand in for it.
        const std::optional<QImage> image
            = _parts.avatarUrl.isEmpty() ? std::nullopt : pictures.inMemory(_parts.avatarUrl);
        // The round clip must not outlast the picture, or the label painted next would be cut to
        // the circle.
        painter.save();
        if (image) {
            QPainterPath round;
            round.addEllipse(circle);
            painter.setClipPath(round, Qt::IntersectClip);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            // Fills the circle without distortion: a 200 by 100 picture becomes 64 by 32, and the
            // 16 pixels over on each side are clipped.
            const QSizeF size
                = QSizeF(image->size()).scaled(circle.size(), Qt::KeepAspectRatioByExpanding);
            painter.drawImage(
                QRectF(circle.center() - QPointF(size.width(), size.height()) / 2, size), *image);
        } else {
            // The chart repaints once a picture asked for here has arrived.
            if (!_parts.avatarUrl.isEmpty() && !pictures.hasFailed(_parts.avatarUrl))
                pictures.load(_parts.avatarUrl, QUrl(_parts.avatarUrl));
            // Initials show while the picture loads, after it has failed and when there is no
            // address.
            painter.setPen(Qt::NoPen);
            painter.setBrush(theme.colors.primaryContainer);
            painter.drawEllipse(circle);
            QFont font = theme.font(theme.text.labelMedium);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(theme.colors.onPrimaryContainer);
            const QString initials = ui::Avatar::initialsOf(*_parts.avatarName);
            painter.drawText(circle, Qt::AlignCenter, initials.isEmpty() ? u"?"_s : initials);
        }
        painter.restore();
    }

protected:
    // The scene sends the release to an item only if it accepted the press. Accepting also keeps
    // the view from starting a pan on a box.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override { event->accept(); }

    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override
    {
        // In item coordinates, so the button rectangles hold at each zoom and tilt.
        const QPointF at = event->pos();
        // The buttons lie inside the box, so they are tested before the tap that covers the rest.
        if (_parts.onMenu && menuRect().contains(at))
            _parts.onMenu(event->screenPos());
        else if (_parts.onInvite && inviteRect().contains(at))
            _parts.onInvite();
        else if (_parts.onTap)
            _parts.onTap();
    }

private:
    QRectF menuRect() const { return { _parts.width - 30, kBoxHeight / 2 - 12, 24, 24 }; }
    // Moves over when there is a menu: in a box of 208 it spans 174 to 202 without one and 150 to
    // 178 with one.
    QRectF inviteRect() const
    {
        const qreal right = _parts.onMenu ? menuRect().left() : _parts.width - 6;
        return { right - kInviteSize, kBoxHeight / 2 - kInviteSize / 2, kInviteSize, kInviteSize };
    }

    Parts _parts;
};

// A node and, below it, its children joined by a painted bus: a stub down from the box, then
// over each child a strip with a line down its middle and the bus along its top.
class SubtreeItem : public QGraphicsItem {
public:
    // Takes over the box and the children as child items, so deleting the subtree deletes them. A
    // box of 208 over two members of 248 gives two columns of 264, a width of 528 and the box at x
    // = 160.
    SubtreeItem(QGraphicsItem *box, QList<QGraphicsItem *> children)
    {
        box->setParentItem(this);
        qreal childrenWidth = 0;
        for (QGraphicsItem *child : children)
            childrenWidth += child->boundingRect().width() + 2 * kChildPadding;
        const qreal boxWidth = box->boundingRect().width();
        _width = std::max(boxWidth, childrenWidth);
        box->setPos((_width - boxWidth) / 2, 0);
        _height = box->boundingRect().height();
        // A leaf or folded node keeps just the box's size and has no lines.
        if (children.isEmpty())
            return;
        const qreal top = _height + kStub;
        qreal x = (_width - childrenWidth) / 2;
        qreal tallest = 0;
        for (qsizetype i = 0; i < children.size(); ++i) {
            QGraphicsItem *child = children.at(i);
            const qreal column = child->boundingRect().width() + 2 * kChildPadding;
            const qreal middle = x + column / 2;
            _lines.append(QLineF(middle, top, middle, top + kStrip));
            // The bus runs from the middle of the first child to that of the last, not over their
            // outer halves: with two columns of 264 it goes from 132 to 264 and on to 396.
            const qreal from = i == 0 ? middle : x;
            const qreal to = i == children.size() - 1 ? middle : x + column;
            // A single child needs no bus, as its line meets the stub directly.
            if (children.size() > 1)
                _lines.append(QLineF(from, top, to, top));
            child->setParentItem(this);
            child->setPos(x + kChildPadding, top + kStrip);
            tallest = std::max(tallest, child->boundingRect().height());
            x += column;
        }
        // The children are centred under the same middle, so the stub ends on the bus.
        _lines.append(QLineF(_width / 2, _height, _width / 2, top));
        // With one level of 56 high children this is 56 + 14 + 18 + 56 = 144.
        _height = top + kStrip + tallest;
    }

    QRectF boundingRect() const override { return { 0, 0, _width, _height }; }

    // Child items are drawn after their parent, so the boxes lie over the line ends.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->setPen(QPen(lineColor(), 2));
        painter->drawLines(_lines);
    }

private:
    qreal _width = 0;
    qreal _height = 0;
    QList<QLineF> _lines;
};

// The chart's content with its padding, the item the tilt turns.
class PaddedItem : public QGraphicsItem {
public:
    // Takes over the content and paints nothing itself; its bounds are what the tilt, the fit and
    // the scene's size are reckoned from.
    explicit PaddedItem(QGraphicsItem *content)
    {
        content->setParentItem(this);
        content->setPos(kContentPadding, kContentPadding);
        const QRectF inner = content->boundingRect();
        _bounds = QRectF(
            0, 0, inner.width() + 2 * kContentPadding, inner.height() + 2 * kContentPadding);
    }
    QRectF boundingRect() const override { return _bounds; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override { }

private:
    QRectF _bounds;
};

// The view that pans with a drag and zooms with the wheel within the chart's scales.
class ChartView : public QGraphicsView {
public:
    ChartView(QGraphicsScene *scene, std::function<void(qreal)> zoom)
        : QGraphicsView(scene)
        , _zoom(std::move(zoom))
    {
        setDragMode(QGraphicsView::ScrollHandDrag);
        setRenderHint(QPainter::Antialiasing);
        setFrameShape(QFrame::NoFrame);
        // Hiding the bars does not stop the drag, which still moves their values.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Zooming keeps the middle of the view in place, whether it comes from the wheel or from a
        // button.
        setTransformationAnchor(QGraphicsView::AnchorViewCenter);
        setResizeAnchor(QGraphicsView::AnchorViewCenter);
        setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    }

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        // The factors are reciprocal, so a step in and a step out return to the same scale. The
        // base class is not called, as it would scroll the view too.
        _zoom(event->angleDelta().y() > 0 ? 1.25 : 0.8);
        event->accept();
    }

private:
    std::function<void(qreal)> _zoom;
};

} // namespace

// Takes 70 percent of the window within limits: 400 gives 360, 800 gives 560 and 1200 gives 700.
int TeamOrgChart::areaHeight(int windowHeight)
{
    constexpr int lowest = 360;
    constexpr int highest = 700;
    return std::clamp(int(std::lround(windowHeight * 0.7)), lowest, highest);
}

TeamOrgChart::TeamOrgChart(const AppLocalizations &l10n, Args args, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _args(std::move(args))
{
    setObjectName(u"teamOrgChart"_s);
    _scene = new QGraphicsScene(this);
    // The view asks rather than scales itself, so that wheel and buttons share the limits in
    // zoomBy.
    _view = new ChartView(_scene, [this](qreal factor) { zoomBy(factor); });
    _view->setObjectName(u"teamOrgChartView"_s);
    _view->setParent(this);
    _view->setBackgroundBrush(Qt::NoBrush);
    // Repaints the whole scene whatever the address, since several boxes may show the same
    // picture.
    connect(&networkImageCache(), &ui::NetworkImageLoader::loaded, this,
        [this](const QString &) { _scene->update(); });
    _tiltAnimation.setDuration(350);
    _tiltAnimation.setEasingCurve(QEasingCurve::OutCubic);
    // Each frame passes through applyTilt, which records the tilt shown, so a later animation can
    // start from there.
    connect(&_tiltAnimation, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { applyTilt(value.toReal()); });

    _controls = new QWidget(this);
    _controls->setObjectName(u"teamOrgChartControls"_s);
    const ui::Theme &theme = ui::theme();
    auto *zoomIn = new ui::IconButton(u"add"_s, ui::IconButton::Variant::Tonal);
    zoomIn->setObjectName(u"orgChartZoomIn"_s);
    zoomIn->setToolTip(texts::zoomIn(l10n));
    auto *fit = new ui::IconButton(u"center_focus_strong"_s, ui::IconButton::Variant::Tonal);
    fit->setObjectName(u"orgChartFit"_s);
    fit->setToolTip(texts::resetZoom(l10n));
    auto *zoomOut = new ui::IconButton(u"remove"_s, ui::IconButton::Variant::Tonal);
    zoomOut->setObjectName(u"orgChartZoomOut"_s);
    zoomOut->setToolTip(texts::zoomOut(l10n));
    auto *perspective = new ui::IconButton(u"view_in_ar"_s, ui::IconButton::Variant::Filled);
    perspective->setObjectName(u"orgChartPerspective"_s);
    perspective->setToolTip(texts::perspectiveView(l10n));
    auto *tilt = new ui::Slider;
    tilt->setObjectName(u"orgChartTilt"_s);
    tilt->setRange(-100, 100);
    // Set before the signal is connected below, so it does not reach setTilt.
    tilt->setValue(100);
    tilt->setFixedWidth(128);
    connect(zoomIn, &ui::IconButton::clicked, this, [this] { zoomBy(1.25); });
    connect(zoomOut, &ui::IconButton::clicked, this, [this] { zoomBy(0.8); });
    connect(fit, &ui::IconButton::clicked, this, [this] { fitToViewport(); });
    connect(
        tilt, &QAbstractSlider::valueChanged, this, [this](int value) { setTilt(value / 100.0); });
    // The slider shows only while the perspective is on; its value is kept in between.
    connect(perspective, &ui::IconButton::clicked, this, [this, perspective, tilt] {
        setPerspective(!_perspective);
        tilt->setVisible(_perspective);
        perspective->setIconName(_perspective ? u"view_in_ar"_s : u"deployed_code"_s);
    });
    auto *tiltRow = ui::row(nullptr, theme.spacing.sm, { tilt, perspective });
    auto *column = new QVBoxLayout(_controls);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.sm);
    column->addWidget(zoomIn, 0, Qt::AlignRight);
    column->addWidget(fit, 0, Qt::AlignRight);
    column->addWidget(zoomOut, 0, Qt::AlignRight);
    column->addLayout(tiltRow);
    // Comes last because it needs the scene.
    rebuild();
}

// Takes over the children. They are built before the fold state is known, and those of a folded
// node are deleted here, while they have neither a parent nor a scene.
QGraphicsItem *TeamOrgChart::subtree(
    QGraphicsItem *box, const QString &key, QList<QGraphicsItem *> children)
{
    if (!isExpanded(key)) {
        qDeleteAll(children);
        children.clear();
    }
    return new SubtreeItem(box, std::move(children));
}

bool TeamOrgChart::isExpanded(const QString &key) const
{
    return TeamOrgTree::isExpanded(_overrides, key, int(_args.members.size()));
}

// Stores the opposite of what is shown now, so the first toggle also overrides a default. The
// rebuild deletes the box that was pressed, so callers must not run this inside that box's mouse
// handler.
void TeamOrgChart::toggle(const QString &key)
{
    _overrides[key] = !isExpanded(key);
    rebuild();
}

// Takes the ids from a member of the group, since the group's own key serves as its label. The
// groups for members without a facility or department leave that id unset, and so does a group
// without a first member.
TeamOrgChart::Scope TeamOrgChart::scopeOf(const TeamOrgTree::Facility &facility,
    const TeamOrgTree::Department *department, std::optional<TeamRole> role) const
{
    const TeamMember *first = department ? department->firstMember() : facility.firstMember();
    Scope scope { .role = role };
    if (first && facility.key != TeamOrgTree::kUnassigned)
        scope.facilityId = first->facilityId;
    if (first && department && department->key != TeamOrgTree::kNoDepartment)
        scope.departmentId = first->departmentId;
    return scope;
}

QGraphicsItem *TeamOrgChart::companySubtree()
{
    const QString key = u"company"_s;
    QList<QGraphicsItem *> children;
    for (const TeamOrgTree::Facility &facility : _tree)
        children.append(facilitySubtree(facility));
    ChartBox::Parts parts { .width = kCompanyWidth,
        .icon = u"apartment"_s,
        .label = _args.companyName,
        .accent = argb(fixedcolors::kNavy),
        .count = int(_args.members.size()),
        .strong = true };
    // With nothing below it the company box gets neither a chevron nor a tap.
    if (!_tree.isEmpty()) {
        parts.unfolded = isExpanded(key);
        // Deferred to the event loop, because toggling deletes this box while its release handler
        // would still be running. The key is copied for the same reason, and the timer is dropped
        // if the chart goes first.
        parts.onTap = [this, key] { QTimer::singleShot(0, this, [this, key] { toggle(key); }); };
    }
    // An empty scope presets no facility, department or role.
    if (_args.onInviteScoped)
        parts.onInvite = [this] { _args.onInviteScoped(Scope {}); };
    return subtree(new ChartBox(std::move(parts)), key, std::move(children));
}

QGraphicsItem *TeamOrgChart::facilitySubtree(const TeamOrgTree::Facility &facility)
{
    const QString key = TeamOrgTree::facilityKey(facility.key);
    QList<QGraphicsItem *> children;
    for (const TeamOrgTree::Department &department : facility.departments)
        children.append(departmentSubtree(facility, department));
    const bool unassigned = facility.key == TeamOrgTree::kUnassigned;
    ChartBox::Parts parts { .icon = unassigned ? u"help"_s : u"business"_s,
        .label = unassigned ? texts::unassigned(_l10n) : facility.key,
        .accent = argb(unassigned ? fixedcolors::kGrey500 : fixedcolors::kBlue600),
        .count = facility.count(),
        .unfolded = isExpanded(key) };
    parts.onTap = [this, key] { QTimer::singleShot(0, this, [this, key] { toggle(key); }); };
    // The scope is worked out now and copied, since the facility is a reference into the tree that
    // a rebuild replaces.
    if (_args.onInviteScoped)
        parts.onInvite = [this, scope = scopeOf(facility, nullptr, std::nullopt)] {
            _args.onInviteScoped(scope);
        };
    return subtree(new ChartBox(std::move(parts)), key, std::move(children));
}

QGraphicsItem *TeamOrgChart::departmentSubtree(
    const TeamOrgTree::Facility &facility, const TeamOrgTree::Department &department)
{
    const QString key = TeamOrgTree::departmentKey(facility.key, department.key);
    QList<QGraphicsItem *> children;
    // The first member with a colour decides, going through the roles in order; if none has one,
    // the value stays unset.
    std::optional<QString> color;
    for (const auto &[role, members] : department.roles) {
        children.append(roleSubtree(facility, department, role, members));
        for (const TeamMember &member : members) {
            if (!color && member.departmentColor)
                color = member.departmentColor;
        }
    }
    const bool none = department.key == TeamOrgTree::kNoDepartment;
    ChartBox::Parts parts { .icon = none ? u"folder_off"_s : u"groups"_s,
        .label = none ? texts::noDepartment(_l10n) : department.key,
        .accent = none ? argb(fixedcolors::kGrey400) : teammembercard::departmentColor(color),
        .count = department.count(),
        .unfolded = isExpanded(key) };
    parts.onTap = [this, key] { QTimer::singleShot(0, this, [this, key] { toggle(key); }); };
    if (_args.onInviteScoped)
        parts.onInvite = [this, scope = scopeOf(facility, &department, std::nullopt)] {
            _args.onInviteScoped(scope);
        };
    return subtree(new ChartBox(std::move(parts)), key, std::move(children));
}

// The key joins facility, department and role, so the same role in two departments folds
// separately.
QGraphicsItem *TeamOrgChart::roleSubtree(const TeamOrgTree::Facility &facility,
    const TeamOrgTree::Department &department, TeamRole role, const QList<TeamMember> &members)
{
    const QString key = TeamOrgTree::roleKey(facility.key, department.key, role);
    QList<QGraphicsItem *> children;
    for (const TeamMember &member : members)
        children.append(memberLeaf(member));
    ChartBox::Parts parts { .icon = u"badge"_s,
        .label = roleHeadingText(role, _l10n),
        .accent = teammembercard::roleColor(role),
        .count = int(members.size()),
        .unfolded = isExpanded(key) };
    parts.onTap = [this, key] { QTimer::singleShot(0, this, [this, key] { toggle(key); }); };
    // The owner's box offers no invitation.
    if (_args.onInviteScoped && role != TeamRole::Owner) {
        // A department cut down to this role, so that scopeOf takes its ids from one of these
        // members. It keeps the key, which scopeOf compares, and the pointer to it is not kept.
        TeamOrgTree::Department only { department.key, { { role, members } } };
        parts.onInvite
            = [this, scope = scopeOf(facility, &only, role)] { _args.onInviteScoped(scope); };
    }
    return subtree(new ChartBox(std::move(parts)), key, std::move(children));
}

// A leaf is a bare box with no fold key. avatarName is set even without a user, so the box paints
// a picture or initials rather than the icon.
QGraphicsItem *TeamOrgChart::memberLeaf(const TeamMember &member)
{
    ChartBox::Parts parts { .width = kMemberWidth,
        .icon = u"person"_s,
        .label
        = member.user && !member.user->name.isEmpty() ? member.user->name : texts::unknown(_l10n),
        .subtitle = member.user ? member.user->email : QString(),
        .accent = ui::theme().colors.outlineVariant,
        .avatarName = member.user ? member.user->name : QString(),
        .avatarUrl
        = member.user ? storedPictureAddress(member.user->avatar.value_or(QString())) : QString() };
    // The first test keeps an unknown current user from matching a member whose id is empty too.
    if (!_args.currentUserId.isEmpty() && member.userId == _args.currentUserId)
        parts.badge = texts::you(_l10n);
    parts.blocked = member.isBlocked;
    if (_args.onMemberTap)
        parts.onTap = [this, member] { _args.onMemberTap(member); };
    // Without the callback the actions stay empty, and the box gets no menu button.
    const TeamMemberActions actions
        = _args.memberActions ? _args.memberActions(member) : TeamMemberActions {};
    if (actions.any()) {
        // The position comes from the release event in screen coordinates, where the menu opens.
        // Closing it without a choice gives no value and runs nothing.
        parts.onMenu = [this, actions](QPoint at) {
            ui::PopupMenu menu(this);
            menu.setObjectName(u"orgChartMemberMenu"_s);
            fillTeamMemberMenu(menu, _l10n, actions);
            if (const std::optional<QVariant> chosen = menu.choose(at))
                actions.run(chosen->toString());
        };
    }
    return new ChartBox(std::move(parts));
}

// The order matters: the tree is read while the boxes are built, and clearing the scene deletes
// the old root, so the pointer is replaced at once.
void TeamOrgChart::rebuild()
{
    _tree = TeamOrgTree::build(_args.members);
    _scene->clear();
    _root = new PaddedItem(companySubtree());
    _scene->addItem(_root);
    // For a chart of 1000 by 500 the scene reaches 6000 past its left and right edges and 4000
    // past its top and bottom.
    const QRectF bounds = _root->boundingRect();
    // Room to pan past every edge.
    _scene->setSceneRect(bounds.adjusted(-bounds.width() * 4 - 2000, -bounds.height() * 4 - 2000,
        bounds.width() * 4 + 2000, bounds.height() * 4 + 2000));
    // A new root has no transform, so the current tilt is put back without an animation.
    applyTilt(_shownTilt);
}

QSizeF TeamOrgChart::contentSize() const
{
    return _root ? _root->boundingRect().size() : QSizeF();
}

// Turns the chart about a horizontal edge. At tilt 1 the bottom edge stays put and a point 1000
// above it is divided by 1 + 1000 * 0.00035, about 1.35, so it lands some 723 above and widths
// there shrink to about 74 percent. Tilt 0 gives the identity.
QTransform TeamOrgChart::tiltMatrix(qreal tilt, const QRectF &bounds)
{
    const qreal angle = -kTiltRadians * tilt;
    const QTransform turn(1, 0, 0, 0, std::cos(angle), kPerspective * std::sin(angle), 0, 0, 1);
    // The pivot changes with the sign so that the rest of the chart recedes: the divisor stays at
    // 1 or more within the bounds and cannot reach zero.
    const QPointF pivot(bounds.center().x(), tilt >= 0 ? bounds.bottom() : bounds.top());
    // Qt applies the left factor first: move the pivot to the origin, turn, move back.
    return QTransform::fromTranslate(-pivot.x(), -pivot.y()) * turn
        * QTransform::fromTranslate(pivot.x(), pivot.y());
}

void TeamOrgChart::applyTilt(qreal value)
{
    _shownTilt = value;
    if (_root)
        _root->setTransform(tiltMatrix(value, _root->boundingRect()));
}

// Remembers the value even while the perspective is off, for the next time it is turned on. A
// running animation is stopped first, or its next frame would overwrite the slider's tilt.
void TeamOrgChart::setTilt(qreal tilt)
{
    _tilt = std::clamp(tilt, -1.0, 1.0);
    if (_perspective) {
        _tiltAnimation.stop();
        applyTilt(_tilt);
    }
}

void TeamOrgChart::setPerspective(bool on)
{
    _perspective = on;
    _tiltAnimation.stop();
    _tiltAnimation.setDuration(350);
    // Starts from the tilt on screen, so switching back halfway does not jump. Turning off
    // animates to flat but leaves the chosen tilt stored.
    _tiltAnimation.setStartValue(_shownTilt);
    _tiltAnimation.setEndValue(on ? _tilt : 0.0);
    _tiltAnimation.start();
}

// Reads the length of both axes from the view's matrix; the code here scales them alike, so they
// agree.
qreal TeamOrgChart::scale() const
{
    const QTransform t = _view->transform();
    return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

QTransform TeamOrgChart::viewTransform() const
{
    return _view->transform();
}

void TeamOrgChart::zoomBy(qreal factor)
{
    const qreal current = scale();
    // The limits hold for the resulting scale, not the factor, so the last step may be shorter. At
    // a limit the ratio becomes 1 and nothing is done.
    const qreal target = std::clamp(current * factor, kMinScale, kMaxScale);
    const qreal ratio = target / current;
    if (std::abs(ratio - 1) < 0.001)
        return;
    _view->scale(ratio, ratio);
}

// For a chart of 1000 by 400, a viewport of 800 by 600 and a corner of 200 by 180, the room beside
// allows 0.6 and the room above 0.8, so above is taken.
void TeamOrgChart::fitToViewport()
{
    const QSizeF content = contentSize();
    const QSize viewport = _view->viewport()->size();
    if (content.width() <= 0 || content.height() <= 0 || viewport.width() <= 0
        || viewport.height() <= 0)
        return;
    // The zoom controls sit in the bottom right corner: the chart is fitted beside them or
    // above them, whichever leaves it larger, so that they cover no box.
    const int gap = ui::theme().spacing.sm;
    const QSize corner = _controls->sizeHint() + QSize(2 * gap, 2 * gap);
    const QRectF beside(0, 0, viewport.width() - corner.width(), viewport.height());
    const QRectF above(0, 0, viewport.width(), viewport.height() - corner.height());
    const auto scaleIn = [content](const QRectF &room) {
        // Room used up by the controls counts as zero, so it loses to the other choice when that
        // has space.
        if (room.width() <= 0 || room.height() <= 0)
            return 0.0;
        return std::min(room.width() / content.width(), room.height() / content.height());
    };
    const QRectF room = scaleIn(beside) >= scaleIn(above) ? beside : above;
    // A small chart is not enlarged past its natural size, and a huge one stops at the lower limit
    // even if it does not fit.
    const qreal fitted = std::clamp(scaleIn(room), kMinScale, 1.0);
    // Replaces the earlier zoom, and must come before centerOn, which works with the scale in
    // force.
    _view->setTransform(QTransform::fromScale(fitted, fitted));
    // How far the view's middle lies from the chosen room's, in pixels. In the example that is 90
    // down, or 112.5 scene units at 0.8, so centring on a point that much lower lifts the chart
    // clear of the controls.
    const QPointF shift = QRectF(QPointF(), QSizeF(viewport)).center() - room.center();
    // The chart's own box, without its tilt.
    _view->centerOn(_root->pos() + _root->boundingRect().center() + shift / fitted);
}

// Maps from the scene to the viewport and then to this widget. The tilt is left out, so the result
// is the flat box and not the outline seen on screen.
QRectF TeamOrgChart::shownContent() const
{
    if (!_root)
        return {};
    const QRectF untilted = _root->boundingRect().translated(_root->pos());
    const QRect onViewport = _view->mapFromScene(untilted).boundingRect();
    return QRectF(onViewport.translated(_view->viewport()->mapTo(this, QPoint())));
}

void TeamOrgChart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _view->setGeometry(rect());
    placeControls();
    // Fits once for a member count, so later resizes keep the user's own zoom and position.
    if (_fittedCount != _args.members.size()) {
        // Waits for the event loop so that the fit uses the size left after pending resizes.
        // Several resizes may each queue a call: the first to run records the count and the others
        // return. While hidden nothing is recorded, so a later resize tries again.
        QTimer::singleShot(0, this, [this] {
            if (_fittedCount == _args.members.size() || !isVisible())
                return;
            _fittedCount = _args.members.size();
            fitToViewport();
        });
    }
}

void TeamOrgChart::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Plays the tilt from flat when the chart appears; once it is tilted, showing it again leaves
    // it as it is.
    if (_perspective && _shownTilt == 0.0)
        setPerspective(true);
}

void TeamOrgChart::placeControls()
{
    const int gap = ui::theme().spacing.sm;
    // The size must be settled before it is used for the bottom right position. Raising keeps the
    // controls above the view, which fills the whole widget.
    _controls->adjustSize();
    _controls->move(width() - _controls->width() - gap, height() - _controls->height() - gap);
    _controls->raise();
}
