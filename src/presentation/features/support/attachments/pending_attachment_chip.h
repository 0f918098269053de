#pragma once

#include "data/models/messaging/pending_attachment.h"

#include <QAbstractButton>
#include <QWidget>

class QLabel;

/// A small round mark that removes what it stands on, in the theme's error colour.
class RemoveAttachmentMark : public QAbstractButton {
    Q_OBJECT
public:
    RemoveAttachmentMark(int iconSize, bool onDarkCircle, QWidget *parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _iconSize;
    bool _onDarkCircle;
};

/// One file waiting to be sent: a thumbnail of an image (or a mark of its kind), its name cut
/// past `longest` characters, and a mark that removes it. A click on an image's chip asks for
/// its preview.
class PendingAttachmentChip : public QWidget {
    Q_OBJECT
public:
    struct Look {
        /// The mark of a file that is not an image.
        QString fileIcon;
        int longest = 20;
        int kept = 17;
        /// Images show a 24 by 24 thumbnail of their bytes; otherwise the image icon.
        bool thumbnails = true;
    };

    PendingAttachmentChip(const PendingAttachment &attachment, const Look &look, QWidget *parent);

    [[nodiscard]] QLabel *nameLabel() const { return _name; }
    [[nodiscard]] QLabel *leading() const { return _leading; }
    [[nodiscard]] RemoveAttachmentMark *removeMark() const { return _remove; }
    [[nodiscard]] bool showsThumbnail() const { return _thumbnail; }

signals:
    void removeRequested();
    void previewRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *_leading;
    QLabel *_name;
    RemoveAttachmentMark *_remove;
    bool _isImage;
    bool _thumbnail = false;
};
