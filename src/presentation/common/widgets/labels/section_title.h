#pragma once

#include <QList>
#include <QWidget>

/// A section's heading across the full width: space above, a thin rule in the palette's line
/// colour, then the title in the medium title style with any trailing controls at the right end
/// of the same row.
class SectionTitle : public QWidget {
    Q_OBJECT
public:
    explicit SectionTitle(
        const QString &title, const QList<QWidget *> &trailing = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
