#pragma once

#include <QList>
#include <QPointer>
#include <QStackedWidget>

#include <functional>

class DeferredKeepAlive;

/// The pages of a tabbed screen, each made when its tab is first shown. A page that stayed
/// shown for a turn of the event loop is kept, with its filters and rows, while another tab is
/// shown; one left within that turn, a tab only passed over, is dropped and made again when it
/// is shown next.
class KeptTabPages : public QStackedWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(int index)>;

    KeptTabPages(int count, Builder build, QWidget *parent = nullptr);

    /// Shows the page of `index`, made now when it is not built.
    void showPage(int index);
    /// The page of `index`; none while it is not built.
    [[nodiscard]] QWidget *page(int index) const;
    [[nodiscard]] QWidget *currentPage() const { return page(currentIndex()); }

private:
    struct Slot {
        QWidget *holder = nullptr;
        QPointer<QWidget> page;
        QPointer<DeferredKeepAlive> keep;
    };

    void leave(Slot &slot);

    Builder _build;
    QList<Slot> _slots;
    int _shown = -1;
};
