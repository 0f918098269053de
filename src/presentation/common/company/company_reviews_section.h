#pragma once

#include "data/models/reviews/review.h"
#include "l10n/app_localizations.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The reviews that other companies wrote about one company, on its profile: a heading with
/// the way to all of them, then the first three.
class CompanyReviewsSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownReviews = 3;

    CompanyReviewsSection(state::Scope &scope, QString companyId, const AppLocalizations &l10n,
        QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    void openAllReviews();
    void showBody(QWidget *body);

    state::Scope &_scope;
    QString _companyId;
    AppLocalizations _l10n;
    state::AsyncValue<QList<Review>> _reviews;
    state::Subscription _subscription;
    QVBoxLayout *_layout;
    QWidget *_body = nullptr;
};
