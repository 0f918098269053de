#pragma once

#include <QWidget>

#include <functional>

class EmptyState;

/// What a QuickBooks screen shows when the company is not connected (or no longer): the way to
/// the QuickBooks page to connect, and a retry for when it was connected meanwhile.
class QuickBooksNotConnectedView : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksNotConnectedView(std::function<void()> retry, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void localize();

    std::function<void()> _retry;
    EmptyState *_state;
};
