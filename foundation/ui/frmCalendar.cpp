/*
 * Builds the calendar window and turns clicks, keys and spin buttons into calls on the clsCalendar
 * in mParent. It does no date arithmetic: clsCalendar changes the date and then calls setDayLook
 * and sets the label texts to show the result. The day labels lie over dayGrid, which holds the
 * keyboard focus for them and reports arrow and page keys as signals. mParent is set after
 * construction, so the handlers test it when they run. Both OK and Cancel end in accept(); Cancel
 * differs by putting HoldDate back into CurrentDate first.
 */
#include "frmCalendar.h"

#include "clsCalendar.h"
#include "foundation/Global.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The window is designed in twips; it is laid out at the primary screen's logical DPI.
QRect twips(int left, int top, int width, int height)
{
    const platform::TwipScale scale = platform::twipsPerPixel();
    const double tx = scale.x;
    const double ty = scale.y;
    // Position and size are rounded separately. At 15 twips per pixel a left edge of 135 becomes 9
    // and a column step of 585 becomes 39.
    return QRect(qRound(left / tx), qRound(top / ty), qRound(width / tx), qRound(height / ty));
}

// Day grid: 7 columns of 585 twips from 135, rows of 405 twips from 1215, cells 600 by 420.
constexpr int kGridLeft = 135;
constexpr int kColumnStep = 585;
constexpr int kGridTop = 1215;
constexpr int kRowStep = 405;
// Cells are 15 twips larger than the steps in both directions, so neighbours overlap by that much
// and leave no gap between them.
constexpr int kCellWidth = 600;
constexpr int kCellHeight = 420;
constexpr int kHeadingTop = 990;
constexpr int kHeadingHeight = 225;
// The right edge of the last column, 135 + 6 * 585 + 600 = 4245 twips. The year spin buttons, the
// Cancel button and the window width are measured from it.
constexpr int kGridRight = kGridLeft + 6 * kColumnStep + kCellWidth;

QFont captionFont()
{
    QFont f(QStringLiteral("Times New Roman"), 14);
    f.setBold(true);
    return f;
}

} // namespace

// Stacks two arrow buttons that share the height equally, since both expand and the layout has no
// margins or spacing.
CalendarSpinButtons::CalendarSpinButtons(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setObjectName(QStringLiteral("up"));
    m_down->setObjectName(QStringLiteral("down"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    for (QToolButton* b : {m_up, m_down}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Holding the button down repeats clicked, so the calendar keeps stepping until it is let
        // go.
        b->setAutoRepeat(true);
        box->addWidget(b);
    }
    connect(m_up, &QToolButton::clicked, this, &CalendarSpinButtons::up);
    connect(m_down, &QToolButton::clicked, this, &CalendarSpinButtons::down);
}

// Counts as a click only when the left button is let go over the label, so dragging off a day
// before releasing picks nothing.
void CalendarDayLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

CalendarDayGrid::CalendarDayGrid(QWidget* parent) : QWidget(parent)
{
    // Takes the focus by Tab as well as by mouse; without it the key events below would not
    // arrive.
    setFocusPolicy(Qt::StrongFocus);
}

void CalendarDayGrid::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys on the numeric pad carry KeypadModifier, so that one is let through. With Shift,
    // Ctrl or Alt held, the key goes to the base class, which leaves it for the dialog.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        emit MoveDays(-1);
        break;
    case Qt::Key_Right:
        emit MoveDays(1);
        break;
    case Qt::Key_Up:
        // A row of the grid is a week, so up and down move by 7 days and can lead into the
        // neighbouring month.
        emit MoveDays(-7);
        break;
    case Qt::Key_Down:
        emit MoveDays(7);
        break;
    case Qt::Key_PageUp:
        emit MoveMonths(-1);
        break;
    case Qt::Key_PageDown:
        emit MoveMonths(1);
        break;
    default:
        // Passing on unhandled keys lets Escape and Enter reach the dialog while the days have the
        // focus.
        QWidget::keyPressEvent(event);
    }
}

void CalendarDayGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit FocusChanged(true);
}

void CalendarDayGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    emit FocusChanged(false);
}

frmCalendar::frmCalendar(QWidget* parent)
    : QDialog(parent), lblMonth(new QLabel(this)), lblYear(new QLabel(this)),
      udMonth(new CalendarSpinButtons(this)), udYear(new CalendarSpinButtons(this)),
      cmdOK(new QPushButton(tr("&OK"), this)), cmdCancel(new QPushButton(tr("&Cancel"), this)),
      dayGrid(new CalendarDayGrid(this))
{
    setObjectName(QStringLiteral("frmCalendar"));
    setWindowTitle(QStringLiteral("Calendar"));
    // Replaces the default flags: a title bar with a close box and no resizing, to match the fixed
    // layout below.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    lblMonth->setObjectName(QStringLiteral("lblMonth"));
    lblYear->setObjectName(QStringLiteral("lblYear"));
    udMonth->setObjectName(QStringLiteral("udMonth"));
    udYear->setObjectName(QStringLiteral("udYear"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    for (QLabel* l : {lblMonth, lblYear}) {
        l->setFont(captionFont());
        l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    }
    lblMonth->setGeometry(twips(kGridLeft, 135, 1860, 510));
    udMonth->setGeometry(twips(2010, 135, 255, 510));
    lblYear->setGeometry(twips(2775, 135, 1200, 510));
    udYear->setGeometry(twips(kGridRight - 255, 135, 255, 510));

    static const char* const weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int c = 0; c < 7; ++c) {
        auto* l = new QLabel(QString::fromLatin1(weekdays[c]), this);
        l->setObjectName(QStringLiteral("lblwk_%1").arg(c));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(twips(kGridLeft + kColumnStep * c, kHeadingTop, kCellWidth, kHeadingHeight));
        lblwk[std::size_t(c)] = l;
    }
    // The grid is made before the day labels, so the labels lie over it and get the clicks.
    dayGrid->setObjectName(QStringLiteral("dayGrid"));
    // The integer division gives the row of the last cell, so the grid reaches down to the bottom
    // edge of that row.
    dayGrid->setGeometry(twips(kGridLeft, kGridTop, kGridRight - kGridLeft,
                               (kDayCount - 1) / 7 * kRowStep + kCellHeight));
    for (int i = 0; i < kDayCount; ++i) {
        auto* l = new CalendarDayLabel(this);
        l->setObjectName(QStringLiteral("lblDay_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        // The remainder by 7 is the weekday column, the quotient the week row. Cell 17 is in
        // column 3, row 2, at left 1890 and top 2025 twips.
        l->setGeometry(twips(kGridLeft + kColumnStep * (i % 7), kGridTop + kRowStep * (i / 7),
                             kCellWidth, kCellHeight));
        lblDay[std::size_t(i)] = l;
        setDayLook(i, DayLook::Empty);
        connect(l, &CalendarDayLabel::Click, this, [this, i] {
            // A click on a label moves the focus to the grid, so the arrow keys go on from the day
            // just clicked.
            dayGrid->setFocus(Qt::MouseFocusReason);
            IgnoreErrors([this, i] {
                if (mParent)
                    mParent->SetDay(i);
            });
        });
    }

    constexpr int buttonWidth = 1215;
    // Counts on six week rows, 0 to 5: 1215 + 2025 + 420 + 180 = 3840 twips. A change in the
    // number of rows must be made here too.
    constexpr int buttonTop = kGridTop + 5 * kRowStep + kCellHeight + 180;
    cmdCancel->setGeometry(twips(kGridRight - buttonWidth, buttonTop, buttonWidth, 375));
    // Leaves 120 twips between the buttons: OK runs from 1695 to 2910, Cancel starts at 3030.
    cmdOK->setGeometry(twips(kGridRight - 2 * buttonWidth - 120, buttonTop, buttonWidth, 375));
    cmdOK->setDefault(true);
    // Both sides come to 4380 twips, which is 292 pixels at 15 twips per pixel.
    const QRect client = twips(0, 0, kGridRight + kGridLeft, buttonTop + 375 + 165);
    setFixedSize(client.size());

    connect(udMonth, &CalendarSpinButtons::DownClick, this, &frmCalendar::udMonth_DownClick);
    connect(udMonth, &CalendarSpinButtons::UpClick, this, &frmCalendar::udMonth_UpClick);
    connect(udYear, &CalendarSpinButtons::DownClick, this, &frmCalendar::udYear_DownClick);
    connect(udYear, &CalendarSpinButtons::UpClick, this, &frmCalendar::udYear_UpClick);
    connect(dayGrid, &CalendarDayGrid::MoveDays, this, &frmCalendar::moveDays);
    connect(dayGrid, &CalendarDayGrid::MoveMonths, this, &frmCalendar::moveMonths);
    connect(dayGrid, &CalendarDayGrid::FocusChanged, this, &frmCalendar::showGridFocus);
    // Nothing needs copying on OK, because CurrentDate follows the picks and steps as they happen.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCalendar::onCancel);
    // The close box (and reject()) ends the dialog with the date picked so far, as OK does.

    // The keyboard starts on the days and goes on through the spin buttons and OK and Cancel.
    const QList<QWidget*> tabs = {dayGrid,
                                  udMonth->upButton(),
                                  udMonth->downButton(),
                                  udYear->upButton(),
                                  udYear->downButton(),
                                  cmdOK,
                                  cmdCancel};
    // setTabOrder links two widgets at a time, so the pairs have to be joined from first to last.
    for (qsizetype t = 1; t < tabs.size(); ++t)
        QWidget::setTabOrder(tabs[t - 1], tabs[t]);
    // The window is not shown yet; Qt keeps this choice and gives the grid the focus when the
    // window becomes active.
    dayGrid->setFocus(Qt::OtherFocusReason);
}

// Starts from the dialog's own palette and font at each call, so nothing of the cell's earlier
// look carries over. It also keeps m_picked, the index of the picked cell or -1, which
// showGridFocus needs.
void frmCalendar::setDayLook(int index, DayLook look)
{
    QLabel* l = lblDay.at(std::size_t(index));
    QPalette pal = palette();
    QFont f = font();
    f.setBold(look == DayLook::Picked);
    if (look == DayLook::Picked) {
        // The focus frame (a shaded box) is drawn in the window's text colour.
        const QColor ink = pal.color(QPalette::WindowText);
        // A sunken box is drawn in the Light and Dark colours. The ink was read above because
        // WindowText is replaced two lines further down.
        pal.setColor(QPalette::Light, ink);
        pal.setColor(QPalette::Dark, ink);
        pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
        pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
    } else {
        pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    }
    l->setPalette(pal);
    l->setFont(f);
    l->setAutoFillBackground(look == DayLook::Picked);
    // Disabling a blank cell also keeps mouse clicks from it, so it cannot be picked.
    l->setEnabled(look != DayLook::Empty);
    if (look == DayLook::Empty)
        l->clear();
    // Another look clears m_picked only when this cell held the pick. When FillMonth marks cell 5
    // and later sets the old pick, cell 20, to Plain, m_picked stays 5.
    if (look == DayLook::Picked)
        m_picked = index;
    else if (m_picked == index)
        m_picked = -1;
    showGridFocus();
}

void frmCalendar::showGridFocus()
{
    // While the days hold the focus, the picked day is framed.
    for (int i = 0; i < kDayCount; ++i) {
        const bool framed = i == m_picked && dayGrid->hasFocus();
        // The constructor gets here through setDayLook while later labels are still to be made,
        // hence the test for null.
        if (QLabel* l = lblDay.at(std::size_t(i)))
            l->setFrameStyle(framed ? (QFrame::Box | QFrame::Sunken) : QFrame::NoFrame);
    }
}

void frmCalendar::moveDays(int days)
{
    if (!mParent)
        return;
    clsCalendar* cal = mParent;
    IgnoreErrors([cal, days] { cal->MoveDay(days); });
}

void frmCalendar::moveMonths(int months)
{
    // Only the sign counts: one call moves one month, which fits the -1 and 1 sent by the grid.
    forward(months < 0 ? &clsCalendar::DecrementMonth : &clsCalendar::IncrementMonth);
}

void frmCalendar::keyPressEvent(QKeyEvent* event)
{
    // Escape is the Cancel button; the close box keeps the date picked so far.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog would answer Escape with reject(), which keeps the date picked so far. Clicking
        // Cancel runs onCancel, which restores HoldDate.
        cmdCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Shared by the month and year handlers: runs the given clsCalendar method on mParent, or does
// nothing while no parent is set.
void frmCalendar::forward(void (clsCalendar::*step)())
{
    if (!mParent)
        return;
    clsCalendar* cal = mParent;
    IgnoreErrors([cal, step] { (cal->*step)(); });
}

void frmCalendar::udMonth_DownClick()
{
    forward(&clsCalendar::DecrementMonth);
}
void frmCalendar::udMonth_UpClick()
{
    forward(&clsCalendar::IncrementMonth);
}
void frmCalendar::udYear_DownClick()
{
    forward(&clsCalendar::DecrementYear);
}
void frmCalendar::udYear_UpClick()
{
    forward(&clsCalendar::IncrementYear);
}

void frmCalendar::onCancel()
{
    IgnoreErrors([&] {
        // HoldDate is the start date, or "" when none was valid, so cancelling a calendar opened
        // without a date returns "".
        if (mParent)
            mParent->CurrentDate = mParent->HoldDate;
    });
    // ShowCalendar does not look at the dialog's result; it returns CurrentDate, so the assignment
    // above is what makes this a cancel.
    accept();
}
