#pragma once

#include "state/subscription.h"

#include <QWidget>

class QVBoxLayout;
struct ClientReview;
struct Review;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A client's review in the shape the review card shows: the client as the reviewer, approved
/// unless it still waits for moderation.
[[nodiscard]] Review reviewCardOf(const ClientReview &review);

/// The reviews the client left for the company, with a way to all of the company's reviews;
/// it takes no room while they load or when there are none.
class ClientReviewsSection : public QWidget {
    Q_OBJECT
public:
    ClientReviewsSection(state::Scope &scope, QString clientId, QWidget *parent = nullptr);
    ~ClientReviewsSection() override;

private:
    void render();

    state::Scope &_scope;
    QString _clientId;
    QVBoxLayout *_layout;
    QWidget *_card = nullptr;
    state::Subscription _reviews;
};
