#pragma once

#include <QDateTime>
#include <QWidget>

class AppLocalizations;
struct Review;

/// One review of a company: who wrote it and when, its stars, its comment, and a "Pending"
/// mark while it waits for approval.
class ReviewCard : public QWidget {
    Q_OBJECT
public:
    ReviewCard(const Review &review, const QDateTime &now, const AppLocalizations &l10n,
        QWidget *parent = nullptr);
};

/// A row of five stars of which the first `filled` are full.
class StarRating : public QWidget {
    Q_OBJECT
public:
    explicit StarRating(int filled, QWidget *parent = nullptr);

    [[nodiscard]] int filled() const { return _filled; }

private:
    int _filled;
};
