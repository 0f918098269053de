#pragma once

#include "data/models/reviews/client_review.h"
#include "presentation/common/reviews/client_reviews_providers.h"

#include "router/route.h"
#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AppLocalizations;
class HolderArea;
class NearViewBlocks;
class QScrollArea;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class TabBar;
} // namespace ui

/// The reviews the company's clients left: their figures, the four status tabs pinned once the
/// figures scroll away, and the reviews of the chosen tab as cards to approve, reject, feature
/// and delete. Cards are built as they come near the view.
class ClientReviewsDashboardScreen : public QWidget {
    Q_OBJECT
public:
    /// The tabs' statuses in their order; "all" asks for every status.
    static const QStringList &tabStatuses();
    /// The list a status shows: every status for "all".
    [[nodiscard]] static ClientReviewsFilter filterFor(const QString &status);
    /// One column below 600 of the list's width, two below 1200, three from there.
    [[nodiscard]] static int columnsFor(int width);
    /// What a rejection sends for the reason typed: an empty one is no reason, any other goes
    /// as typed.
    [[nodiscard]] static std::optional<QString> rejectionReason(const QString &typed);

    ClientReviewsDashboardScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
    ~ClientReviewsDashboardScreen() override;

    [[nodiscard]] const QString &selectedStatus() const { return _status; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectTab(int index);
    void watchReviews();
    void renderStatistics();
    void renderReviews();
    void showCards(QList<ClientReview> reviews);
    QWidget *buildBlock(int index, QWidget *content);
    QWidget *buildCard(const ClientReview &review);
    void layOut();
    void placeTabs();
    void refresh();

    void approve(const ClientReview &review);
    void reject(const ClientReview &review);
    void toggleFeatured(const ClientReview &review);
    void remove(const ClientReview &review);
    using FailureText = QString (*)(const AppLocalizations &, const QString &);
    /// Runs a moderation and tells how it went, while the page lives.
    void moderate(std::function<QCoro::Task<>()> work, QString succeeded, FailureText failed);

    state::Scope &_scope;
    QString _status;
    QScrollArea *_scroll;
    QWidget *_content;
    QWidget *_statistics;
    QVBoxLayout *_statisticsLayout;
    QWidget *_shownStatistics = nullptr;
    QWidget *_tabHeader;
    ui::TabBar *_tabs;
    HolderArea *_listState;
    std::unique_ptr<NearViewBlocks> _blocks;
    QList<ClientReview> _reviews;
    bool _showsCards = false;
    int _tabsTop = 0;
    int _columns = 1;
    bool _layingOut = false;
    state::Subscription _statisticsWatch;
    state::Subscription _reviewsWatch;
};
