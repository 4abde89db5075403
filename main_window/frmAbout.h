#pragma once
// The about box: the program's picture, its title, version, legal lines and a comment line, and
// OK, in a dialog of fixed size without minimise and maximise buttons. Open it through ShowAbout,
// which loads it afresh, shows it modally and discards it; its placement is kept like every
// window's.

#include "foundation/ui/FormSettings.h"
#include <QDialog>

class QLabel;
class QPushButton;

// The program's version data.
struct AppVersionInfo {
    static constexpr int Major = 1;
    static constexpr int Minor = 0;
    static constexpr int Revision = 2;
    static QString Title();           // "Rozuv! Edid Orez"
    static QString LegalTrademarks(); // the trademark line
    static QString LegalCopyright();  // the rights line
    static QString Comments();        // where to find support
};

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    // Shows the box modally; errors show the error box under "frmAbout.ShowAbout".
    static void ShowAbout();

    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;

    void cmdOK_Click();

    // The program's picture: a Nine Ki compass, `size` pixels square.
    static QPixmap Picture(int size);

protected:
    void done(int result) override;

private:
    void Form_Load();
    // Fixes the box at its width and the height its lines take there.
    void fixSize();
    PlacementOnClose m_placement;
};
