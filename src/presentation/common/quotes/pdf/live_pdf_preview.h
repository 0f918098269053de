#pragma once

#include <QByteArray>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AppClock;
class ClockTimer;
class QStackedLayout;
class QVBoxLayout;
namespace ui {
class LinearProgress;
}

/// A document built on demand and rebuilt a pause after its inputs last changed. The last good
/// pages stay on show under a veil while a new build runs; one build runs at a time, and every
/// request made during a build is served by one more build after it.
class LivePdfPreview : public QWidget {
    Q_OBJECT
public:
    /// The document's bytes, or none when it could not be made; it may also throw.
    using Build = std::function<QCoro::Task<std::optional<QByteArray>>()>;
    /// Told "none" when a build starts, and the result when it ends.
    using OnBytes = std::function<void(const std::optional<QByteArray> &)>;

    LivePdfPreview(std::shared_ptr<const AppClock> clock, Build build, QString fileName,
        OnBytes onBytes, std::chrono::milliseconds debounce, QWidget *parent = nullptr);
    ~LivePdfPreview() override;

    /// The owner's inputs changed to an unequal value: rebuild once the pause has passed.
    void inputsChanged();
    /// Rebuild now: a waiting pause is dropped, and a running build is followed by one more.
    void rebuildNow();

    [[nodiscard]] const std::optional<QByteArray> &bytes() const { return _bytes; }
    [[nodiscard]] bool building() const { return _building; }
    [[nodiscard]] bool failed() const { return _failed; }
    [[nodiscard]] int generation() const { return _generation; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> rebuild();
    void render();

    Build _build;
    QString _fileName;
    OnBytes _onBytes;
    std::chrono::milliseconds _debounce;
    ClockTimer *_timer;
    std::optional<QByteArray> _bytes;
    int _generation = 0;
    bool _building = false;
    bool _pending = false;
    bool _failed = false;
    bool _shownOnce = false;
    // Set when the preview goes, for a build that outlives it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    QStackedLayout *_stack = nullptr;
    QWidget *_loader = nullptr;
    QWidget *_error = nullptr;
    QWidget *_pagesBox = nullptr;
    QVBoxLayout *_pagesLayout = nullptr;
    QWidget *_pages = nullptr;
    QWidget *_veil = nullptr;
    ui::LinearProgress *_progress = nullptr;
};
