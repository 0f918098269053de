#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class AppLocalizations;

/// What an empty view shows. A button exists only when both its label and its callback are given.
struct EmptyStateOptions {
    QString icon;
    QString title;
    QString message;
    QString actionLabel;
    QString actionIcon = QStringLiteral("add");
    std::function<void()> onAction;
    QString secondaryActionLabel;
    std::function<void()> onSecondaryAction;
    bool compact = false;
    int iconSize = 64;
    QColor iconColor;
};

/// "Nothing here": a centred icon, a title, an optional message and up to two actions.
class EmptyState : public QWidget {
    Q_OBJECT
public:
    explicit EmptyState(EmptyStateOptions options, QWidget *parent = nullptr);

    /// The empty notification list, in the language of the view.
    static EmptyState *notifications(QWidget *parent = nullptr);
    /// The empty conversation list, in the language of the view.
    static EmptyState *messages(QWidget *parent = nullptr);

    [[nodiscard]] const EmptyStateOptions &options() const { return _options; }
    void setOptions(EmptyStateOptions options);
    void setTexts(const QString &title, const QString &message = {});

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    using Localize = std::function<void(EmptyStateOptions &, const AppLocalizations &)>;
    EmptyState(EmptyStateOptions options, Localize localize, QWidget *parent);
    void rebuild();
    void localize();
    QWidget *buildActions(bool hasMain, bool hasSecondary);

    EmptyStateOptions _options;
    Localize _localize;
    QWidget *_content = nullptr;
};
