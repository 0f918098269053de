#pragma once

#include "data/models/reviews/client_review.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QColor>
#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The panel's options the preview shows.
struct ReviewWidgetLook {
    QString theme;
    bool showRating = true;
    bool showDate = true;
    qint64 maxReviews = 5;
};

/// The panel's colours for a theme; "auto" follows the application's own.
struct ReviewWidgetColors {
    QColor background;
    QColor card;
    QColor text;

    static ReviewWidgetColors of(const QString &theme, bool applicationDark);
};

/// One review as the preview draws it.
struct PreviewReview {
    QString name;
    qint64 rating = 0;
    QString comment;
    std::optional<QDateTime> date;

    bool operator==(const PreviewReview &) const = default;
};

/// What the preview lists: the first `maximum` featured reviews, or, with none (or none read),
/// the first `maximum` of three samples dated back from `now`.
struct PreviewReviews {
    QList<PreviewReview> reviews;
    bool samples = false;

    static PreviewReviews of(const std::optional<QList<ClientReview>> &featured, qint64 maximum,
        const QDateTime &now, const AppLocalizations &l10n);
};

/// The look of the reviews panel a company embeds on its site, with its featured client
/// reviews, or samples until it has some. Every layout is previewed as a list.
class ReviewWidgetPreview : public QFrame {
    Q_OBJECT
public:
    ReviewWidgetPreview(state::Scope &scope, ReviewWidgetLook look, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    QWidget *reviewCard(const PreviewReview &review, const ReviewWidgetColors &colors,
        const AppLocalizations &l10n, const QDateTime &now);

    state::Scope &_scope;
    ReviewWidgetLook _look;
    state::AsyncValue<QList<ClientReview>> _featured;
    state::Subscription _subscription;
    QVBoxLayout *_layout;
};
