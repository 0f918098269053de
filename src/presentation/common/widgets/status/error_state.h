#pragma once

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

class QVBoxLayout;

/// What a failure view shows; the caller has already turned the failure into text.
struct ErrorStateOptions {
    QString title;
    QString message;
    std::function<void()> onRetry;
    int iconSize = 64;
    bool compact = false;
    /// The failure shown, when there is one: a refusal of the user's rights is offered no
    /// retry, which could not succeed.
    std::exception_ptr failure;
};

/// "Something failed": the error icon, a main line, an optional detail and a "Try again" button
/// for a failure that may pass.
class ErrorState : public QWidget {
    Q_OBJECT
public:
    explicit ErrorState(ErrorStateOptions options, QWidget *parent = nullptr);

    void setOptions(ErrorStateOptions options);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void addRetry(QVBoxLayout *column);

    ErrorStateOptions _options;
    QWidget *_content = nullptr;
};
