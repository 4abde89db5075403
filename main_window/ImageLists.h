#pragma once
// The main window's picture lists. Each list holds one picture per key, drawn from the program's
// SVG artwork (resource ":/pictures/<folder>/<key>"); the trigram list is used by position 1 to 8.
// Asking for a key the list does not hold, or a position outside it, raises VbError: a picture
// that is missing is an error of the caller, never an empty picture.
//
// A picture's SVG is read when the picture is first shown, and drawn only at the size it is shown
// at, when it is first shown at that size, and kept at that size for the rest of the run. Every
// key's artwork is checked by the tests, so a list never hands out a picture it cannot draw.

#include <QIcon>
#include <QSize>
#include <QString>
#include <QStringList>

class ImageList
{
public:
    ImageList(QString name, QString folder, QStringList keys);

    const QString& name() const { return m_name; }
    const QStringList& keys() const { return m_keys; }
    int count() const { return int(m_keys.size()); }

    // True when the list holds a picture of that key (exact, letter case counts).
    bool hasKey(const QString& key) const;
    // The picture of that key; throws VbError when there is none.
    QIcon picture(const QString& key) const;
    // The picture at position 1 .. count(); throws VbError(ErrSubscriptOutOfRange) outside.
    QIcon pictureAt(qint32 position) const;

private:
    QString resourceOf(const QString& key) const;
    QString m_name;
    QString m_folder;
    QStringList m_keys;
};

const ImageList& ilDirections();
const ImageList& ilAnimals();
const ImageList& ilColors();
const ImageList& ilSymbols();
const ImageList& ilElements();
const ImageList& ilTODs();
const ImageList& ilTrigrams();
const ImageList& imlNavBar();

// Starts drawing a list's picture at that size (in device pixels) on a worker thread, for a
// window about to show it: the window's first painting then finds it drawn. Nothing happens for
// an icon no list handed out, or a size already drawn or on its way.
void DrawPictureAhead(const QIcon& picture, const QSize& size);

// How many times a picture has been drawn at a size so far (for tests of the lazy drawing).
qint64 PicturesRendered();
// How many pictures have had their SVG read so far (for tests of the lazy reading).
qint64 PicturesRead();
// How many of the drawn pictures were drawn ahead on a worker and then shown (for tests).
qint64 PicturesDrawnAhead();
