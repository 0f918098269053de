#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class DateTime;
class PillLabel;
class QLabel;
class QVBoxLayout;
struct ActivityCardContext;

// The pieces every card of the activity page is made of, so the cards read alike.

// User text, selectable and wrapped, never read as markup.
QLabel *activityTextLine(const QString &text, const QString &name = {});
// The same in the theme's muted colour.
QLabel *activityMutedLine(const QString &text);
// An empty column for a card's body; `layout` receives its layout.
QWidget *activityCardBody(QVBoxLayout *&layout);
QWidget *activitySection(const QString &title, const QString &icon, QWidget *child,
    const QString &name, QWidget *trailing = nullptr);
// A badge tinted by a state's colour, its words in that colour made readable on the theme.
PillLabel *activityBadge(const QString &text, const QColor &colour, const QString &name);
// A moment in the user's zone, as the locale writes a numeric date and the 24-hour time.
QString activityMomentText(const ActivityCardContext &context, const DateTime &moment);

// A rounded box filled with a colour the theme in force gives, around what it holds.
class TintedBox : public QWidget {
    Q_OBJECT
public:
    TintedBox(std::function<QColor()> fill, qreal radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QColor()> _fill;
    qreal _radius;
};
