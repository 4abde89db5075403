// The controls of the profile pane and their places: the name, birth date, KUA number and gender
// on the left with the pane's buttons, the summary tabs on the right.

#include "ProfilePane.h"

#include "ElasticPanel.h"
#include "FormState.h"
#include "WrappedLabel.h"
#include "foundation/NameLength.h"
#include "platform/ItemDataControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

namespace
{

// The object name is set apart from the text, so code and style sheets can find the control by it
// however the text changes. The parent owns the label, here and in the helpers below.
QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// The caption may carry an & before its shortcut letter. An empty tip, as cmdDate passes, simply
// shows none.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QString& tip)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    return b;
}

// A long text that wraps and scrolls when it does not fit.
QScrollArea* scrolled(QLabel* text, QWidget* parent)
{
    text->setWordWrap(true);
    // Plain text keeps characters such as < from being read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setMargin(6);
    auto* area = new QScrollArea(parent);
    // The label follows the viewport's width, so the text wraps to it and only the height needs
    // scrolling.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The area takes ownership of the label and becomes its parent.
    area->setWidget(text);
    // The text lies on the tab page itself.
    area->viewport()->setAutoFillBackground(false);
    // This has to follow setWidget, which turns the label's background filling on.
    text->setAutoFillBackground(false);
    return area;
}

QLabel* heading(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    // The label's font can only be read, so a copy is changed and set back.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// The state is held by reference and the commands as a copy of their pointers. Both must be in
// place before buildPane, which ends by setting a mode and so enables and disables menu entries.
ProfilePane::ProfilePane(FormState& state, const Commands& commands, QWidget* parent)
    : QWidget(parent), m_state(state), m_commands(commands)
{
    setObjectName(QStringLiteral("vsMainProfile"));
    buildPane();
}

// The controls belong to the pane through Qt's parent chain and go with it, so nothing is deleted
// by hand.
ProfilePane::~ProfilePane() = default;

// Works in three steps whose order matters: all controls are made, then their signals are
// connected, then the first mode is set. Connecting late keeps the handlers from running on a
// half-built pane, and the mode touches buttons from every part of it.
void ProfilePane::buildPane()
{
    QWidget* pane = this;
    auto* outer = new QVBoxLayout(pane);
    vsTopProfile = new ElasticPanel(ElasticPanel::Kind::Title, pane);
    vsTopProfile->setObjectName(QStringLiteral("vsTopProfile"));
    vsTopProfile->setBackgroundRole(QPalette::AlternateBase);
    outer->addWidget(vsTopProfile);

    auto* body = new QHBoxLayout();
    outer->addLayout(body, 1);

    auto* form = new QWidget(pane);
    form->setObjectName(QStringLiteral("fraProfileFields"));
    // The form stays between 330 and 420 pixels wide. The tabs beside it are the ones added with a
    // stretch, so they take the rest.
    form->setMinimumWidth(330);
    form->setMaximumWidth(420);
    auto* grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 8, 0);

    grid->addWidget(label(form, "lblName", QStringLiteral("Enter Your Name:")), 0, 0);
    cboProfileName = new platform::EditableItemDataComboBox(form);
    cboProfileName->setObjectName(QStringLiteral("cboProfileName"));
    cboProfileName->setToolTip(QStringLiteral("Select a Profile from the List"));
    txtProfileName = new QLineEdit(form);
    txtProfileName->setObjectName(QStringLiteral("txtProfileName"));
    txtProfileName->setToolTip(QStringLiteral("Enter a Name for the Profile"));
    txtProfileName->setMaxLength(NameMaxLength);
    // The same limit as the plain box, because either one can supply the record's name.
    cboProfileName->lineEdit()->setMaxLength(NameMaxLength);
    txtProfileName->hide();
    // Both lie in the same place; the pane's mode shows one of them.
    grid->addWidget(cboProfileName, 0, 1, 1, 2);
    grid->addWidget(txtProfileName, 0, 1, 1, 2);

    grid->addWidget(label(form, "lblBirthdate", QStringLiteral("Enter Your Birthdate:")), 1, 0);
    txtBirthDate = new QLineEdit(form);
    txtBirthDate->setObjectName(QStringLiteral("txtBirthDate"));
    txtBirthDate->setToolTip(
        QStringLiteral("Enter your birthdate using the Western Calendar Years."));
    grid->addWidget(txtBirthDate, 1, 1);
    cmdDate = button(form, "cmdDate", QStringLiteral("..."), QString());
    cmdDate->setAccessibleName(QStringLiteral("Pick the birthdate"));
    // One dot wider than the caption, plus 16 pixels for the frame, measured in the button's own
    // font so that it grows with it.
    cmdDate->setMaximumWidth(cmdDate->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    grid->addWidget(cmdDate, 1, 2);

    grid->addWidget(label(form, "lbl9Ki", QStringLiteral("9 Ki (KUA) Number:")), 2, 0);
    txt9Ki = new QLineEdit(form);
    txt9Ki->setObjectName(QStringLiteral("txt9Ki"));
    txt9Ki->setToolTip(QStringLiteral("Used to determine your Element and Directions"));
    // Room for four digits plus 16 pixels, although a valid number has only one.
    txt9Ki->setMaximumWidth(txt9Ki->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    grid->addWidget(txt9Ki, 2, 1, Qt::AlignLeft);

    auto* gender = new QHBoxLayout();
    optFemale = new QRadioButton(QStringLiteral("&Female"), form);
    optFemale->setObjectName(QStringLiteral("optFemale"));
    optFemale->setToolTip(QStringLiteral("Used for KUA number calculations"));
    optMale = new QRadioButton(QStringLiteral("&Male"), form);
    optMale->setObjectName(QStringLiteral("optMale"));
    optMale->setToolTip(QStringLiteral("Used for KUA number calculations"));
    // The group is needed for more than keeping one choice: ClearScreenProfile lifts its
    // exclusivity for a moment to turn both buttons off.
    m_gender = new QButtonGroup(form);
    m_gender->addButton(optFemale);
    m_gender->addButton(optMale);
    gender->addWidget(optFemale);
    gender->addWidget(optMale);
    gender->addStretch(1);
    grid->addLayout(gender, 3, 1, 1, 2);

    // Empty until LoadScreenfromProfile writes a year other than 0.
    lblAdjBirthYear = label(form, "lblAdjBirthYear", QString());
    lblAdjBirthYear->setToolTip(QStringLiteral("The Chinese calendar begins in early February"));
    grid->addWidget(lblAdjBirthYear, 4, 0, 1, 3);

    auto* info = new WrappedLabel(
        QStringLiteral("To personalize your feng shui recommendations, calculate your KUA or "
                       "9 Ki number.  Enter the date of your birth (using the western "
                       "calendar), and your gender. Click Calculate when ready.   Or, if you "
                       "know your 9 Ki number you may enter it in the space provided.  When "
                       "finished Click Save to save the profile."),
        form);
    info->setObjectName(QStringLiteral("lblInfo"));
    info->setWordWrap(true);
    info->setTextFormat(Qt::PlainText);
    info->setFrameShape(QFrame::StyledPanel);
    info->setMargin(6);
    grid->addWidget(info, 5, 0, 1, 3);

    auto* buttons = new QGridLayout();
    cmdCalcProfile = button(form, "cmdCalcProfile", QStringLiteral("C&alculate"),
                            QStringLiteral("Click Calculate to Calculate your KUA number"));
    cmdNewProfile = button(form, "cmdNewProfile", QStringLiteral("&New"),
                           QStringLiteral("Click New to create a New Profile"));
    cmdSaveProfile = button(form, "cmdSaveProfile", QStringLiteral("&Save"),
                            QStringLiteral("Click Save to Save the changes to this profile"));
    cmdDelProfile = button(form, "cmdDelProfile", QStringLiteral("&Delete"),
                           QStringLiteral("Click Delete to delete this Profile"));
    buttons->addWidget(cmdCalcProfile, 0, 0);
    buttons->addWidget(cmdSaveProfile, 0, 1);
    buttons->addWidget(cmdNewProfile, 1, 0);
    buttons->addWidget(cmdDelProfile, 1, 1);
    grid->addLayout(buttons, 6, 0, 1, 3);
    // Row 7 holds nothing and takes the spare height, so that rows 0 to 6 stay together at the
    // top.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
    body->addWidget(form);

    tabProfile = new QTabWidget(pane);
    tabProfile->setObjectName(QStringLiteral("tabProfile"));
    // This page is built at once, as it is the one on show at the start; lblSummary and its five
    // panels exist from here on.
    tabProfile->addTab(buildSummaryTab(), QStringLiteral("Summary"));
    // The other tabs are off the first screen: their pages stay empty until first chosen.
    m_directionsPage = new QWidget();
    // The page goes in without a layout, and that is how ensurePageBuilt knows it is still to be
    // built.
    tabProfile->addTab(m_directionsPage, QStringLiteral("Directions"));
    m_elementsPage = new QWidget();
    tabProfile->addTab(m_elementsPage, QStringLiteral("Elements"));
    body->addWidget(tabProfile, 1);
    // With no current tab the index is -1 and widget() gives null, which ensurePageBuilt lets
    // pass.
    connect(tabProfile, &QTabWidget::currentChanged, this,
            [this](int index) { ensurePageBuilt(tabProfile->widget(index)); });

    connect(cboProfileName, &platform::EditableItemDataComboBox::Change, this,
            &ProfilePane::cboProfileName_Change);
    connect(cboProfileName, &platform::EditableItemDataComboBox::Click, this,
            &ProfilePane::cboProfileName_Click);
    connect(cboProfileName, &platform::EditableItemDataComboBox::DropDown, this,
            &ProfilePane::cboProfileName_DropDown);
    // textChanged also fires when code sets the text, unlike textEdited. The handlers of these
    // three boxes therefore check IsLoadingScreen before they count a change as an edit.
    connect(txtProfileName, &QLineEdit::textChanged, this, &ProfilePane::txtProfileName_Change);
    connect(txtBirthDate, &QLineEdit::textChanged, this, &ProfilePane::txtBirthDate_Change);
    connect(txt9Ki, &QLineEdit::textChanged, this, &ProfilePane::txt9Ki_Change);
    // An option button's Click is its turning on, by the user or from code.
    connect(optFemale, &QRadioButton::toggled, this, [this](bool on) {
        // When the choice moves from one button to the other, both toggle. Acting only on the one
        // turned on gives one call for each change.
        if (on)
            optFemale_Click();
    });
    connect(optMale, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optMale_Click();
    });
    connect(cmdCalcProfile, &QPushButton::clicked, this, &ProfilePane::cmdCalcProfile_Click);
    connect(cmdDate, &QPushButton::clicked, this, &ProfilePane::cmdDate_Click);
    connect(cmdNewProfile, &QPushButton::clicked, this, &ProfilePane::cmdNewProfile_Click);
    connect(cmdSaveProfile, &QPushButton::clicked, this, &ProfilePane::cmdSaveProfile_Click);
    connect(cmdDelProfile, &QPushButton::clicked, this, &ProfilePane::cmdDelProfile_Click);

    // No profile is on show yet, so this leaves Calculate, Save and Delete disabled until one is
    // opened or a new one is begun.
    setProfileSelectMode();
}

// Makes one panel and enters it under its name, which is also the key for content set before the
// panel existed. Each name must be used for one panel only, since a second insert would replace
// the first entry.
ElasticPanel* ProfilePane::summaryPanel(const QString& name, QWidget* parent)
{
    auto* panel = new ElasticPanel(ElasticPanel::Kind::Picture, parent);
    panel->setObjectName(name);
    panel->captionLabel()->setObjectName(name + QStringLiteral("_Caption"));
    panel->pictureLabel()->setObjectName(name + QStringLiteral("_Picture"));
    m_panels.insert(name, panel);
    // Content that arrived before the page was built is shown now and then dropped. Both values
    // are read before the erase, which ends the iterator.
    if (const auto kept = m_pendingPanels.constFind(name); kept != m_pendingPanels.cend()) {
        panel->setCaption(kept->caption);
        panel->setPicture(kept->picture);
        m_pendingPanels.erase(kept);
    }
    return panel;
}

// May be called at any time and more than once: a page that already has its layout is left alone.
void ProfilePane::ensurePagesBuilt()
{
    ensurePageBuilt(m_directionsPage);
    ensurePageBuilt(m_elementsPage);
}

// Builds a page once, either when its tab is first chosen or through ensurePagesBuilt. The summary
// page also comes through here, but it has its layout from the start.
void ProfilePane::ensurePageBuilt(QWidget* page)
{
    if (!page || page->layout())
        return;
    if (page == m_directionsPage)
        buildDirectionsTab(page);
    else if (page == m_elementsPage)
        buildElementsTab(page);
    else
        return;
    // Built while on show (its tab just chosen): laid out and shown before it is painted.
    if (page->isVisible()) {
        // The layout runs first, so the children already have their places when they are shown.
        page->layout()->activate();
        // Direct children are enough, as what lies inside them appears with them. Going through
        // every level would also force up widgets hidden on purpose, such as a scroll bar that is
        // not needed.
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->show();
    }
}

// The page is made without a parent; addTab in buildPane takes it over.
QWidget* ProfilePane::buildSummaryTab()
{
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    auto* grid = new QGridLayout();
    grid->addWidget(summaryPanel(QStringLiteral("vsPrimaryDirection"), page), 0, 0);
    grid->addWidget(summaryPanel(QStringLiteral("vsTrigram"), page), 0, 1);
    auto* animal = summaryPanel(QStringLiteral("vsAnimal"), page);
    animal->setToolTip(QStringLiteral("Animal Sign for the Year (adjusted) you were born"));
    grid->addWidget(animal, 1, 0);
    grid->addWidget(summaryPanel(QStringLiteral("vsSymbol"), page), 1, 1);
    // The fifth panel starts the third row, and the cell to its right stays empty.
    grid->addWidget(summaryPanel(QStringLiteral("vsTOD"), page), 2, 0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    lblSummary = new WrappedLabel(page);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    // The stretch gives the text all the height the panels leave.
    layout->addWidget(scrolled(lblSummary, page), 1);
    return page;
}

// Setting a layout on the page, the first step here, also marks it as built for ensurePageBuilt.
void ProfilePane::buildDirectionsTab(QWidget* page)
{
    auto* layout = new QHBoxLayout(page);
    // Adds one column: a bold heading, then a panel for each name from top to bottom. It captures
    // the page and layout by reference and is used only within this call.
    auto column = [&](const QString& title, const QStringList& names) {
        auto* box = new QVBoxLayout();
        box->addWidget(heading(page, title));
        for (const QString& n : names)
            box->addWidget(summaryPanel(n, page));
        // Keeps the panels at the top when the page is higher than they need.
        box->addStretch(1);
        layout->addLayout(box, 1);
    };
    column(QStringLiteral("Auspicious Directions:"),
           {QStringLiteral("vsSuccessDirection"), QStringLiteral("vsHealthDirection"),
            QStringLiteral("vsRomanceDirection"), QStringLiteral("vsDevelopmentDirection")});
    column(QStringLiteral("Inauspicious Directions:"),
           {QStringLiteral("vsBadLuckDirection"), QStringLiteral("vsObstacleDirection"),
            QStringLiteral("vsIllnessDirection"), QStringLiteral("vsDestructionDirection")});
}

// Until this runs lblElementDescription is null, so code that sets the paragraph must allow for
// that.
void ProfilePane::buildElementsTab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout();
    row->addWidget(summaryPanel(QStringLiteral("vsElement"), page), 1);
    row->addWidget(summaryPanel(QStringLiteral("vsColor"), page), 1);
    layout->addLayout(row);
    lblElementDescription = new WrappedLabel(page);
    lblElementDescription->setObjectName(QStringLiteral("lblElementDescription"));
    // The kept paragraph moves into the label and the member is left empty, so it is not held
    // twice.
    if (!m_pendingElementDescription.isEmpty())
        lblElementDescription->setText(std::exchange(m_pendingElementDescription, QString()));
    layout->addWidget(scrolled(lblElementDescription, page), 1);
}
