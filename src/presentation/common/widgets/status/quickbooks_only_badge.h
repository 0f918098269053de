#pragma once

#include <QWidget>

/// The mark of a document that lives in QuickBooks and belongs to no project here: a small
/// tag in QuickBooks's green with a cloud and the word, its tooltip saying what it means.
class QuickBooksOnlyBadge : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksOnlyBadge(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
