#pragma once

#include <QColor>
#include <QMargins>
#include <QString>
#include <QWidget>

class QLabel;

struct SectionCardOptions {
    QWidget *child = nullptr;
    QString title;
    QString subtitle;
    QString icon;
    QWidget *trailing = nullptr;
    QMargins padding { 16, 16, 16, 16 };
    bool boldTitle = true;
    bool largeTitle = false;
    bool expand = false;
    QColor backgroundColor;
    QColor titleColor;
    QColor accentColor;
};

/// The colours a section card paints its title and its accent in.
struct SectionCardColors {
    QColor title; // invalid: the theme's default
    QColor accent; // invalid: no accent bar; the icon takes the primary colour
};

/// Title and accent colours, made readable on the card's own background when it has one.
[[nodiscard]] SectionCardColors sectionCardColors(const SectionCardOptions &options);

/// A titled card around a section of a page, with an optional accent bar on its left edge.
class SectionCard : public QWidget {
    Q_OBJECT
public:
    explicit SectionCard(SectionCardOptions options, QWidget *parent = nullptr);

    /// Replaces the title's text (after a change of language); a card built without a title
    /// keeps none.
    void setTitle(const QString &title);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *titleRow(const SectionCardColors &colors);

    SectionCardOptions _options;
    QLabel *_title = nullptr;
};
