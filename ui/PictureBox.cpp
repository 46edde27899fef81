#include "ui/PictureBox.h"

#include "ui/Twips.h"

PictureBox::PictureBox(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(const QString& path)
{
    m_path = path;
    m_picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (m_picture.isNull())
        m_path.clear();
    showPicture();
}

void PictureBox::clearPicture()
{
    setPicture(QString());
}

void PictureBox::setStretch(bool stretch)
{
    m_stretch = stretch;
    showPicture();
}

void PictureBox::showPicture()
{
    setScaledContents(m_stretch);
    if (m_picture.isNull()) {
        QLabel::clear();
        return;
    }
    if (!m_stretch)
        Twips::setSize(this, Twips::fromPixels(m_picture.width()),
                       Twips::fromPixels(m_picture.height()));
    setPixmap(m_picture);
}
