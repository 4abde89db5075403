#pragma once
// A panel with a caption and an optional picture, laid out to fill the space it is given. The
// caption is kept as set, with "&" marking a mnemonic as on a button; "&&" shows one "&".

#include <QFrame>
#include <QIcon>
#include <QString>

class QLabel;

class ElasticPanel : public QFrame
{
    Q_OBJECT
public:
    enum class Kind { Title, Picture };
    explicit ElasticPanel(Kind kind, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    // The caption as it shows on screen.
    QString shownText() const;

    bool hasPicture() const { return m_hasPicture; }
    void setPicture(const QIcon& picture);
    void clearPicture();

    QLabel* captionLabel() const { return m_text; }
    QLabel* pictureLabel() const { return m_picture; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void renderPicture();
    bool m_picturePending = false;
    QString m_caption;
    QLabel* m_text = nullptr;
    QLabel* m_picture = nullptr;
    QIcon m_icon;
    bool m_hasPicture = false;
};

// The text a caption shows: single "&" dropped, "&&" as one "&".
QString CaptionDisplayText(const QString& caption);
