/*
 * Shows a modal about box and paints the compass picture that it carries. ShowAbout builds the box
 * on the stack; the constructor makes the widgets, has Form_Load put in the texts and only then
 * lets fixSize measure, because the wrapped lines decide the height. Closing the box ends in done,
 * which takes the placement before the dialog hides. Picture is static and needs no box: it
 * derives all its measures from the one size it is given.
 */
#include "frmAbout.h"

#include "foundation/Global.h"
#include "foundation/ui/FormSettings.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QtMath>

QString AppVersionInfo::Title()
{
    return QStringLiteral("Rozuv! Edid Orez");
}

QString AppVersionInfo::LegalTrademarks()
{
    // The program's name is spelled out here as well as in Title, so a change of name has to be
    // made in both.
    return QStringLiteral("Rozuv! Edid Orez is a trademark of Zelvo! Software.");
}

QString AppVersionInfo::LegalCopyright()
{
    return QStringLiteral("Copyright \u00A9 2026 Zelvo! Software. All rights reserved.");
}

QString AppVersionInfo::Comments()
{
    return QStringLiteral("Questions and support: see the FAQs and Support pages of the Help "
                          "menu, shipped in the help folder beside the program.");
}

void frmAbout::ShowAbout()
{
    GuardedVoid(QStringLiteral("frmAbout.ShowAbout"), [] {
        // The box is as high as its lines need (it was 4980 twips, which left an empty band
        // above the comment line).
        frmAbout box(QApplication::activeWindow());
        // exec returns after done has run, and the box is destroyed as this lambda ends.
        box.exec();
    });
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    auto* outer = new QHBoxLayout(this);
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(Picture(120));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    outer->addWidget(picIcon);

    auto* texts = new QVBoxLayout;
    // Makes a wrapped plain-text label and appends it to the column, so the order of the calls is
    // the order on screen.
    auto label = [&](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        texts->addWidget(l);
        return l;
    };
    lblTitle = label("lblTitle");
    QFont big = lblTitle->font();
    big.setBold(true);
    // A title font of 10 points becomes 16 points.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    lblTitle->setFont(big);
    lblVersion = label("lblVersion");
    lblDescription = label("lblDescription");
    texts->addSpacing(lblDescription->fontMetrics().height() / 2);
    lblDisclaimer = label("lblDisclaimer");
    QFont small = lblDisclaimer->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    lblDisclaimer->setFont(small);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    buttons->addWidget(cmdOK);
    texts->addLayout(buttons);
    outer->addLayout(texts, 1);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    // A fixed size, with no minimise and maximise buttons: the box has nothing to show more of.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Form_Load();
    fixSize();
}

void frmAbout::fixSize()
{
    constexpr int Width = 460;
    QLayout* box = layout();
    // Makes the layout take in the texts just set before it is asked for a height.
    box->activate();
    // Wrapped labels need more height the narrower they are, so the height is asked for exactly
    // the width that is fixed below.
    const int height =
        box->hasHeightForWidth() ? box->heightForWidth(Width) : box->sizeHint().height();
    setFixedSize(Width, height);
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load()
{
    IgnoreErrors([&] {
        GetFormSettings(*this);
        setWindowTitle(QStringLiteral("About ") + AppVersionInfo::Title());
        // With the present constants this reads "Version 1.0.2".
        lblVersion->setText(QStringLiteral("Version ") + QString::number(AppVersionInfo::Major) +
                            u'.' + QString::number(AppVersionInfo::Minor) + u'.' +
                            QString::number(AppVersionInfo::Revision));
        lblTitle->setText(AppVersionInfo::Title());
        lblDescription->setText(AppVersionInfo::LegalTrademarks() + QStringLiteral("\r\n") +
                                AppVersionInfo::LegalCopyright());
        lblDisclaimer->setText(AppVersionInfo::Comments());
    });
}

void frmAbout::cmdOK_Click()
{
    IgnoreErrors([&] { accept(); });
}

// QDialog's accept and reject both call done, so OK, Escape and the title bar's close button all
// pass here. The placement goes first because QDialog::done hides the dialog.
void frmAbout::done(int result)
{
    m_placement.closing(*this);
    QDialog::done(result);
}

QPixmap frmAbout::Picture(int size)
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // The pixmap is measured in device pixels, the painting in logical ones: at a ratio of 2, size
    // 120 gives 240 by 240 pixels while the coordinates below still run from 0 to 120.
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    // Leaves a rim for the outline: size 120 gives a radius of 55.2 and 4.8 free on each side.
    const qreal r = size * 0.46;

    // Eight sectors in soft shades of the directions, South at the top as on the compasses.
    const QColor shades[8] = {QColor(0xF0, 0xC8, 0xD8), QColor(0xDC, 0xDC, 0xDC),
                              QColor(0xFA, 0xDC, 0xDC), QColor(0xE6, 0xE6, 0xE6),
                              QColor(0xF6, 0xF8, 0xFC), QColor(0xFF, 0xFF, 0xFF),
                              QColor(0xDE, 0xF0, 0xDF), QColor(0xDD, 0xEB, 0xFA)};
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), size / 96.0));
    for (int i = 0; i < 8; ++i) {
        QPainterPath wedge(c);
        // Qt counts arc angles counterclockwise from three o'clock. Sector 0 runs from 67.5 to
        // 112.5 degrees, centred on the top; each further one starts 45 degrees less, so the
        // sectors follow clockwise.
        wedge.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 90 - 22.5 - 45.0 * i, 45.0);
        wedge.closeSubpath();
        p.fillPath(wedge, shades[i]);
        p.drawPath(wedge);
    }
    // The nine numbers of the Lo Shu square around and in the middle.
    const int numbers[8] = {9, 2, 7, 6, 1, 8, 3, 4};
    QFont f = p.font();
    // Size 120 gives 13 pixels; below size 54 the digits stay at 6.
    f.setPixelSize(qMax(6, size / 9));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x30, 0x30, 0x50));
    for (int i = 0; i < 8; ++i) {
        // Here y grows downwards, so a rising angle turns clockwise: i = 0 is the top and i = 2
        // the right, which puts each number in the middle of the sector with the same index.
        const qreal a = qDegreesToRadians(-90.0 + 45.0 * i);
        const QPointF at(c.x() + r * 0.68 * std::cos(a), c.y() + r * 0.68 * std::sin(a));
        p.drawText(QRectF(at.x() - size / 8.0, at.y() - size / 8.0, size / 4.0, size / 4.0),
                   Qt::AlignCenter, QString::number(numbers[i]));
    }
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), size / 96.0));
    p.setBrush(QColor(0xFD, 0xE9, 0xB6));
    p.drawEllipse(c, r * 0.3, r * 0.3);
    p.setPen(QColor(0x80, 0x20, 0x20));
    p.drawText(QRectF(c.x() - r * 0.3, c.y() - r * 0.3, r * 0.6, r * 0.6), Qt::AlignCenter,
               QStringLiteral("5"));
    return pixmap;
}
