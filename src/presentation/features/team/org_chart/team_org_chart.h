#pragma once

#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "presentation/features/team/org_chart/team_org_tree.h"
#include "presentation/features/team/team_page/team_member_card.h"

#include <QMap>
#include <QTransform>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;

/// The team as a tree from the company down through facilities, departments and roles to the
/// members, on a pan-and-zoom view tilted back in a slight perspective. Nodes fold and unfold;
/// a member opens on a tap and has the card's menu; invite buttons carry their node's scope.
class TeamOrgChart : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kMinScale = 0.2;
    static constexpr qreal kMaxScale = 2.5;

    /// Where an invitation from a node places the new member.
    struct Scope {
        std::optional<QString> facilityId;
        std::optional<QString> departmentId;
        std::optional<TeamRole> role;
    };

    struct Args {
        QList<TeamMember> members;
        QString companyName;
        QString currentUserId;
        std::function<void(const TeamMember &)> onMemberTap;
        /// The member's menu; no actions, no menu.
        std::function<TeamMemberActions(const TeamMember &)> memberActions;
        /// Absent: no invite button anywhere.
        std::function<void(const Scope &)> onInviteScoped;
    };

    TeamOrgChart(const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    /// Scales about the view's centre by `factor`, within 0.2 to 2.5; at a limit nothing moves.
    void zoomBy(qreal factor);
    /// Shows the whole chart centred, never enlarged, at least at 0.2, clear of the zoom
    /// controls in the corner.
    void fitToViewport();
    /// Where the untilted chart lies on this widget.
    [[nodiscard]] QRectF shownContent() const;
    /// The projective tilt for `tilt` (-1 to 1) of a chart in `bounds`: backwards about its
    /// bottom centre, or forwards about its top centre for a negative tilt.
    static QTransform tiltMatrix(qreal tilt, const QRectF &bounds);
    /// The chart's height in a window that high: 70 % of it, between 360 and 700.
    static int areaHeight(int windowHeight);

    [[nodiscard]] qreal scale() const;
    [[nodiscard]] QTransform viewTransform() const;
    [[nodiscard]] QSizeF contentSize() const;
    void toggle(const QString &key);
    [[nodiscard]] bool isExpanded(const QString &key) const;
    void setTilt(qreal tilt);
    void setPerspective(bool on);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild();
    void applyTilt(qreal value);
    void placeControls();
    QGraphicsItem *subtree(QGraphicsItem *box, const QString &key, QList<QGraphicsItem *> children);
    QGraphicsItem *companySubtree();
    QGraphicsItem *facilitySubtree(const TeamOrgTree::Facility &facility);
    QGraphicsItem *departmentSubtree(
        const TeamOrgTree::Facility &facility, const TeamOrgTree::Department &department);
    QGraphicsItem *roleSubtree(const TeamOrgTree::Facility &facility,
        const TeamOrgTree::Department &department, TeamRole role, const QList<TeamMember> &members);
    QGraphicsItem *memberLeaf(const TeamMember &member);
    Scope scopeOf(const TeamOrgTree::Facility &facility, const TeamOrgTree::Department *department,
        std::optional<TeamRole> role) const;

    AppLocalizations _l10n;
    Args _args;
    QList<TeamOrgTree::Facility> _tree;
    QMap<QString, bool> _overrides;
    QGraphicsScene *_scene = nullptr;
    QGraphicsView *_view = nullptr;
    QGraphicsItem *_root = nullptr;
    QWidget *_controls = nullptr;
    std::optional<qsizetype> _fittedCount;
    bool _perspective = true;
    qreal _tilt = 1.0;
    qreal _shownTilt = 0.0;
    QVariantAnimation _tiltAnimation;
};
