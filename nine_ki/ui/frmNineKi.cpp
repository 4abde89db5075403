/*
 * Runs a modal window that takes a date or a direction and has free functions of the same names as
 * its methods draw a compass and a report into two panes. The mode string chosen by the entry
 * procedure picks the texts, the number of tabs and which report the Advise buttons build. The
 * constructor creates and connects the controls, then Form_Load fills the direction list and
 * applyModeTexts writes the texts. Every report request goes through cmdAdvise_Click, whether from
 * a button, Enter in the date box or Rebuild. Changing the date or the direction resets the report
 * pane, so a new request must follow before a report shows again.
 */
#include "frmNineKi.h"

#include "foundation/Global.h"
#include "foundation/ModuleState.h"
#include "foundation/modRooms.h"
#include "foundation/ui/BusyPointer.h"
#include "foundation/ui/FormSettings.h"
#include "foundation/ui/clsCalendar.h"
#include "nine_ki/NineKiCompass.h"
#include "nine_ki/NineKiReports.h"
#include "platform/Dates.h"
#include "platform/ItemDataControls.h"
#include "platform/MessageBoxes.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"
#include "profile/cProfile.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

namespace
{

// The mode is compared by its text and is also handed to the move and renovation reports, so a
// changed spelling here has to match what those functions expect.
const QString kMove = QStringLiteral("MOVE");
const QString kRenovation = QStringLiteral("RENOVATION");
const QString kChart = QStringLiteral("CHART");

// One mode's wording, as pointers to string literals that need no freeing. Null in direction and
// dateInfo marks a mode without the direction page, and tabs holds the tab captions separated by
// '|'.
struct ModeTexts {
    const char* caption;
    const char* moveDate;
    const char* direction;
    const char* info;
    const char* dateInfo;
    const char* tabs;
};

// Any mode other than the first two gets the chart texts. A mode with a second caption in tabs
// needs direction and dateInfo as well, because the tab count and the label texts are decided
// separately from these fields.
ModeTexts textsOf(const QString& mode)
{
    if (mode == kMove)
        return {"Moving Advice",
                "Enter Approximate Moving Date:",
                "Select the direction of the move:",
                "I would like to know which directions would be beneficial to move towards on the "
                "following date:",
                "I would like to know in which years a move in this direction would be beneficial.",
                "Advise me on the best directions for a move|Advise me on the best years for a "
                "move"};
    if (mode == kRenovation)
        return {"Renovation/Redecoration Advice",
                "Enter Approximate Renovation Date:",
                "Select the area of the renovation:",
                "I would like to know which areas would be beneficial to renovate on the "
                "following date:",
                "I would like to know in which years renovating in this area would be beneficial.",
                "Advise me on the best areas for renovation|Advise me on the best years to "
                "renovate"};
    return {"Nine Ki Year Charts",
            "Enter Nine Ki Chart Date:",
            nullptr,
            "I would like to know the Nine Ki Chart active on the following date:",
            nullptr,
            "Advise me on the chart for the year"};
}

QLabel* wrappedLabel(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    return l;
}

// Both buttons carry the same object name, so the Index property tells them apart. Auto-default is
// off because Enter in the date box already asks for advice through returnPressed; a dialog would
// otherwise press an auto-default button on the same key.
QPushButton* adviseButton(int index, QWidget* parent)
{
    auto* b = new QPushButton(QStringLiteral("&Advise"), parent);
    b->setObjectName(QStringLiteral("cmdAdvise"));
    b->setProperty("Index", index);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// ---- Entry procedures ---------------------------------------------------------------------------

void frmNineKi::advise(const QString& label, const QString& mode)
{
    GuardedVoid(label, [&] {
        // The window lives on the stack and exec() returns only once it is closed, so nothing
        // typed survives to the next opening. With no active window the parent is null and the
        // window stands alone.
        frmNineKi window(mode, QApplication::activeWindow());
        window.exec();
    });
}

void frmNineKi::AdviseMove()
{
    advise(QStringLiteral("frmNineKi.AdviseMove"), kMove);
}

void frmNineKi::AdviseRenovation()
{
    advise(QStringLiteral("frmNineKi.AdviseRenovation"), kRenovation);
}

void frmNineKi::AdviseYearlyChart()
{
    advise(QStringLiteral("frmNineKi.AdviseYearlyChart"), kChart);
}

// ---- Building the window ------------------------------------------------------------------------

frmNineKi::frmNineKi(const QString& mode, QWidget* parent)
    : ReportWindow(QStringLiteral("frmNineKi"),
                   Options{true, ZoomSteps::Percent, OutputSteps::AsShown}, parent),
      AdviceMode(mode)
{
    lblProfile = new QLabel(topArea());
    lblProfile->setObjectName(QStringLiteral("lblProfile"));
    // Plain text shows a profile name as it was typed, even if it contains something that looks
    // like markup.
    lblProfile->setTextFormat(Qt::PlainText);
    QFont bold = lblProfile->font();
    bold.setBold(true);
    lblProfile->setFont(bold);
    topLayout()->addWidget(lblProfile);

    tabMoving = new QTabWidget(topArea());
    tabMoving->setObjectName(QStringLiteral("tabMoving"));

    auto* vsTime = new QWidget(tabMoving);
    vsTime->setObjectName(QStringLiteral("vsTime"));
    auto* time = new QGridLayout(vsTime);
    lblInfo = wrappedLabel(QStringLiteral("lblInfo"), vsTime);
    lblMovedate = wrappedLabel(QStringLiteral("lblMovedate"), vsTime);
    lblMovedate->setWordWrap(false);
    txtMoveDate = new QLineEdit(vsTime);
    txtMoveDate->setObjectName(QStringLiteral("txtMoveDate"));
    txtMoveDate->setMaximumWidth(160);
    lblMovedate->setBuddy(txtMoveDate);
    // The three dots of the date button (a symbol font's "lll" elsewhere).
    cmdDate = new QPushButton(QStringLiteral("..."), vsTime);
    cmdDate->setObjectName(QStringLiteral("cmdDate"));
    cmdDate->setToolTip(QStringLiteral("Pick the date from a calendar"));
    cmdDate->setFixedWidth(32);
    cmdDate->setAutoDefault(false);
    cmdAdvise[0] = adviseButton(0, vsTime);
    time->addWidget(lblInfo, 0, 0, 1, 5);
    time->addWidget(lblMovedate, 1, 0);
    time->addWidget(txtMoveDate, 1, 1);
    time->addWidget(cmdDate, 1, 2);
    // The empty column 3 takes all the spare width, which keeps the date controls together on the
    // left and pushes Advise to the right edge.
    time->setColumnStretch(3, 1);
    time->addWidget(cmdAdvise[0], 1, 4);

    auto* vsDirection = new QWidget(tabMoving);
    vsDirection->setObjectName(QStringLiteral("vsDirection"));
    auto* direction = new QGridLayout(vsDirection);
    lblDirection = wrappedLabel(QStringLiteral("lblDirection"), vsDirection);
    lblDirection->setWordWrap(false);
    cboDirection = new platform::ItemDataComboBox(vsDirection);
    cboDirection->setObjectName(QStringLiteral("cboDirection"));
    cboDirection->setMinimumWidth(180);
    lblDirection->setBuddy(cboDirection);
    lblDateInfo = wrappedLabel(QStringLiteral("lblDateInfo"), vsDirection);
    cmdAdvise[1] = adviseButton(1, vsDirection);
    direction->addWidget(lblDateInfo, 0, 0, 1, 4);
    direction->addWidget(lblDirection, 1, 0);
    direction->addWidget(cboDirection, 1, 1);
    direction->setColumnStretch(2, 1);
    direction->addWidget(cmdAdvise[1], 1, 3);

    // The move text splits into two captions and so two tabs; the chart text has no '|', which
    // gives one. The date page has to stay at index 0 and the direction page at 1, because Rebuild
    // turns the current tab index into the Advise index.
    const QStringList tabs = QString::fromLatin1(textsOf(mode).tabs).split(u'|');
    tabMoving->addTab(vsTime, tabs.value(0));
    // Without a second caption the direction page is still a child of the tab widget and would be
    // drawn over it unless hidden. It is kept rather than left out because Form_Load and
    // applyModeTexts use its controls in every mode.
    if (tabs.size() > 1)
        tabMoving->addTab(vsDirection, tabs.value(1));
    else
        vsDirection->hide();
    topLayout()->addWidget(tabMoving);

    connect(cmdAdvise[0], &QPushButton::clicked, this, [this] { cmdAdvise_Click(0); });
    connect(cmdAdvise[1], &QPushButton::clicked, this, [this] { cmdAdvise_Click(1); });
    connect(cmdDate, &QPushButton::clicked, this, &frmNineKi::cmdDate_Click);
    // textChanged also fires for text set by code, so a different date taken from the calendar
    // resets the panes just as typing does.
    connect(txtMoveDate, &QLineEdit::textChanged, this, &frmNineKi::txtMoveDate_Change);
    // Enter in the date box asks for the advice of the date, as the Advise button beside it.
    connect(txtMoveDate, &QLineEdit::returnPressed, this, [this] { cmdAdvise_Click(0); });
    connect(cboDirection, &platform::ItemDataComboBox::Click, this, &frmNineKi::cboDirection_Click);
    // The page headers of these reports are set in 10 point regular type whatever the builders
    // ask for: each page takes the header font in force when it is finished.
    connect(&vpReport->vp(), &VSPrinter::BeforeHeader, this, &frmNineKi::setHeaderFont);

    // The connections above are already in place, so a Click raised while the list is filled
    // reaches its handler. Form_Load guards itself, so the texts are applied even after an error
    // in it.
    Form_Load();
    applyModeTexts();
}

frmNineKi::~frmNineKi() = default;

void frmNineKi::Form_Load()
{
    GuardedVoid(QStringLiteral("frmNineKi.Form_Load"), [&] {
        GetFormSettings(*this);
        // The position in this list is what GetMoveYears passes on as the direction, so the
        // entries must keep the order of kSectorNames. The item data is 0 throughout and tells
        // nothing apart.
        for (const char* name : nineki::kSectorNames)
            cboDirection->addItemWithData(QString::fromLatin1(name), 0);
        cboDirection->setListIndex(0);
    });
}

void frmNineKi::applyModeTexts()
{
    const ModeTexts t = textsOf(AdviceMode);
    const QString caption = QString::fromLatin1(t.caption);
    vsTop->setText(caption);
    // Without a current profile the name is simply left blank.
    lblProfile->setText(CurrentProfile ? CurrentProfile->PROFILENAME : QString());
    lblMovedate->setText(QString::fromLatin1(t.moveDate));
    // This one pointer decides for both labels, so direction and dateInfo must be set or null
    // together.
    if (t.direction) {
        lblDirection->setText(QString::fromLatin1(t.direction));
        lblDateInfo->setText(QString::fromLatin1(t.dateInfo));
    } else {
        lblDirection->hide();
        lblDateInfo->hide();
    }
    lblInfo->setText(QString::fromLatin1(t.info));
    setWindowTitle(caption);
}

void frmNineKi::setHeaderFont()
{
    // A font that cannot be set must not stop the page being finished, so errors are dropped here.
    // The signal comes from the report printer only; the compass pane keeps its own header font.
    IgnoreErrors([&] {
        VSPrinter& vp = vpReport->vp();
        vp.setHdrFontName(QStringLiteral("Arial"));
        vp.setHdrFontBold(false);
        vp.setHdrFontItalic(false);
        vp.setHdrFontStrikethru(false);
        vp.setHdrFontUnderline(false);
        vp.setHdrFontSize(10);
    });
}

// Empty because these reports fill two panes from the window's inputs; cmdAdvise_Click builds
// them, and Rebuild goes there.
void frmNineKi::BuildReport(VSPrinter&, bool) {}

void frmNineKi::Rebuild()
{
    // Anything but the second tab counts as 0, including -1 for no tab. The report is built from
    // the inputs as they stand now, so a date that has become invalid brings up the message box
    // here too.
    cmdAdvise_Click(tabMoving->currentIndex() == 1 ? 1 : 0);
}

// ---- Handlers -----------------------------------------------------------------------------------

void frmNineKi::cboDirection_Click()
{
    // A report never stays beside a direction it was not built for.
    GuardedVoid(QStringLiteral("frmNineKi.cboDirection_Click"), [&] {
        ShowCompass();
        VSPrinter& vp = vpReport->vp();
        // Nothing is written between StartDoc and EndDoc, so the old report gives way to a
        // finished document without content.
        InitializeReport(vp);
        vp.StartDoc();
        vp.EndDoc();
    });
}

void frmNineKi::txtMoveDate_Change()
{
    // This runs at every keystroke, so errors are swallowed rather than shown in a box that would
    // interrupt typing. Half-typed dates are not checked here; that waits for Advise.
    IgnoreErrors([&] {
        InitializeReport(vpCompass->vp());
        InitializeReport(vpReport->vp());
    });
}

void frmNineKi::cmdDate_Click()
{
    GuardedVoid(QStringLiteral("frmNineKi.cmdDate_Click"), [&] {
        // The calendar starts at the typed date, or at today if the box is empty or unreadable. In
        // a month-first locale such as US English, "7/1/80" is read as 1 July 1980 and handed over
        // as "7/1/1980".
        const std::optional<QDate> typed = platform::parseDate(txtMoveDate->text());
        const QString start = platform::shortDate(typed.value_or(platform::today()));
        // The picker opens just below the date box: the window's frame corner plus the box's
        // place in the window, in twips, and 700 down.
        const QScreen* s = screen();
        // An inch has 1440 twips, so 96 dots per inch give 15 twips a pixel, which is also the
        // value used without a screen. A frame at y 200 with the box at y 60 gives 260 * 15 + 700
        // = 4600.
        const double twipsX = s ? 1440.0 / s->logicalDotsPerInchX() : 15.0;
        const double twipsY = s ? 1440.0 / s->logicalDotsPerInchY() : 15.0;
        const QPoint box = txtMoveDate->mapTo(this, QPoint(0, 0));
        const QRect frame = frameGeometry();
        const qint32 x = qRound((frame.x() + box.x()) * twipsX);
        const qint32 y = qRound((frame.y() + box.y()) * twipsY) + 700;
        QVariant picked;
        {
            // The inner block destroys the picker before the date box is changed and its change
            // handler runs.
            clsCalendar calendar;
            picked = calendar.ShowCalendar(3, nullptr, x, y, start);
        }
        // The answer may be a real date or text. Text that parses is rewritten in the short form
        // with a four-digit year; other text goes into the box unchanged, so an empty answer
        // clears it.
        const std::optional<QDate> date = picked.typeId() == QMetaType::QDate
                                              ? std::optional<QDate>(picked.toDate())
                                              : platform::parseDate(picked.toString());
        txtMoveDate->setText(date ? platform::shortDate(*date) : picked.toString());
    });
}

void frmNineKi::cmdAdvise_Click(int Index)
{
    GuardedVoid(QStringLiteral("frmNineKi.cmdAdvise_Click"), [&] {
        // The chart mode is tested first, so there the index has no effect.
        if (AdviceMode == kChart)
            GetNineKiChart();
        else if (Index != 0)
            GetMoveYears();
        else
            GetMoveDirections();
    });
    // Kept apart from the guarded block so that the page display is brought up to date even when
    // building failed. On page 1 of 3 Next is enabled and Prev is not; with no pages both are off.
    IgnoreErrors([&] {
        const VSPrinter& vp = vpReport->vp();
        lblPageCount->setText(QStringLiteral("Page ") + QString::number(vp.PreviewPage()) +
                              QStringLiteral(" of ") + QString::number(vp.PageCount()));
        cmdNext->setEnabled(vp.PreviewPage() < vp.PageCount());
        cmdPrev->setEnabled(vp.PreviewPage() >= 2);
    });
}

// ---- Reports ------------------------------------------------------------------------------------

void frmNineKi::GetNineKiChart()
{
    // The leading :: is required: inside the class the plain name finds this method, which takes
    // no arguments, and hides the free function. The date goes over as typed, and the report
    // function judges whether it is valid.
    if (::GetNineKiChart(vpCompass->vp(), vpReport->vp(), txtMoveDate->text()) ==
        NineKiReportResult::InvalidDate) {
        // Focus moves before the message box opens, so the user is back in the date field when it
        // closes.
        txtMoveDate->setFocus();
        platform::MsgBox(QStringLiteral("You must enter a valid date in the Chart Date field "
                                        "before the Nine Ki Chart can be provided."),
                         platform::vbInformation, QStringLiteral("Advise on Nine Ki Chart"));
    }
}

void frmNineKi::GetMoveDirections()
{
    if (::GetMoveDirections(vpCompass->vp(), vpReport->vp(), AdviceMode, txtMoveDate->text()) !=
        NineKiReportResult::InvalidDate)
        return;
    txtMoveDate->setFocus();
    // Only the move and renovation modes get here, since cmdAdvise_Click sends the chart mode
    // elsewhere; the else branch can therefore speak of renovation.
    if (AdviceMode == kMove)
        platform::MsgBox(QStringLiteral("You must enter a valid date in the Move Date field "
                                        "before advice on move directions can be provided."),
                         platform::vbInformation, QStringLiteral("Advise on Move Directions"));
    else
        platform::MsgBox(QStringLiteral("You must enter a valid date in the Renovation Date field "
                                        "before advice on renovation areas can be provided."),
                         platform::vbInformation, QStringLiteral("Advise on Renovation Areas"));
}

void frmNineKi::GetMoveYears()
{
    // Declared outside the block so that it outlives the hourglass, which has to be gone before a
    // message box waits for the user.
    NineKiReportResult result = NineKiReportResult::Built;
    {
        // The hourglass while the five years are worked out; the default pointer on every way out.
        const BusyPointer hourglass;
        // Today is read once, so the five years all count from the same day.
        result = ::GetMoveYears(vpCompass->vp(), vpReport->vp(), AdviceMode,
                                cboDirection->currentIndex(), cboDirection->currentText(),
                                platform::today());
    }
    // This report counts from today and does not read the date box, so the only refusal answered
    // here is a missing direction; any other result ends without a message.
    if (result != NineKiReportResult::NoWind)
        return;
    cboDirection->setFocus();
    if (AdviceMode == kMove)
        platform::MsgBox(QStringLiteral("You must select a direction before advice on move years "
                                        "can be provided."),
                         platform::vbInformation, QStringLiteral("Advice on Move Years"));
    else
        platform::MsgBox(QStringLiteral("You must select an area before advice on renovation "
                                        "years can be provided."),
                         platform::vbInformation, QStringLiteral("Advice on Renovation Years"));
}
