#pragma once

#include <QWidget>

#include <functional>

/// Builds an expensive section of a long page only once it scrolls into view; until then it is
/// a placeholder 4 high. Once built, the section stays.
class LazySection : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *()>;

    explicit LazySection(Builder build, QWidget *parent = nullptr);

    [[nodiscard]] bool isRevealed() const { return _revealed; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void reveal();

    Builder _build;
    bool _revealed = false;
    bool _revealPending = false;
};
