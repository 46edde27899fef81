// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPixmap>

// An image control. With stretch on, the picture is scaled to the control's size; with
// stretch off, the control takes the picture's own size. The picture is scaled smoothly to
// the screen's device pixels, so it stays sharp on a high-DPI screen.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Loads the picture from a file path; an empty path, or a file that cannot be decoded,
    // gives the empty picture, which clears the image.
    void setPicture(const QString& path);
    void clearPicture();
    bool hasPicture() const { return !m_picture.isNull(); }
    // The file the picture came from; empty when cleared.
    const QString& picturePath() const { return m_path; }

    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPicture();

    QPixmap m_picture;
    // m_picture at the size last drawn, in device pixels.
    QPixmap m_scaled;
    QString m_path;
    bool m_stretch = false;
};
