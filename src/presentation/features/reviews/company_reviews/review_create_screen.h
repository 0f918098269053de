#pragma once

#include "router/route.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <exception>
#include <optional>

class AppLocalizations;
class QLabel;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
class TextArea;
} // namespace ui

/// Writes a review of the company named by `?companyId=`: a rating and a comment.
class ReviewCreateScreen : public QWidget {
    Q_OBJECT
public:
    ReviewCreateScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    /// What the page says of a refused review: the refusal for whom it is of in the page's
    /// words, anything else as the failure reads.
    static QString refusalText(const std::exception_ptr &failure, const AppLocalizations &l10n);

    [[nodiscard]] int rating() const { return _rating; }

private:
    QWidget *buildForm();
    void showRating();
    void submitReview();

    state::Scope &_scope;
    std::optional<QString> _companyId;
    int _rating = 5;
    bool _submitting = false;
    QList<ui::IconButton *> _stars;
    QLabel *_ratingText = nullptr;
    ui::TextArea *_comment = nullptr;
    SaveButtonBar *_saveBar = nullptr;
};
