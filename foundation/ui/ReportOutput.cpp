#include "ReportOutput.h"

#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/report/VSPrinter.h"
#include "platform/report/ui/VSPreview.h"

#include <QPrinter>
#include <QScopeGuard>

QString DefaultHtmlFile()
{
    return platform::appPath() + QStringLiteral("/Temp.html");
}

bool PrintShownReport(VSPreview& preview, const QString& title)
{
    preview.printer().setDocName(preview.vp().DocumentTitle(title));
    if (!preview.PrintDialog(0))
        return false;
    return preview.PrintDoc();
}

bool SaveReportAsHtml(VSPrinter& vp, const QString& errorLabel, const QString& title,
                      const std::function<void()>& write)
{
    const QString file = platform::InputBox(
        QStringLiteral("Please enter a fully qualified html filename to save the report to."),
        QStringLiteral("Save to HTML"), DefaultHtmlFile());
    // The surface reports a file it cannot write itself, under the label named here: that keeps
    // the failure to one box, and under the caller's label, without touching the reporter that
    // every other surface shares.
    vp.setExportFile(file);
    vp.setExportTitle(title);
    vp.setExportErrorLabel(errorLabel);
    const auto clear = qScopeGuard([&] {
        vp.setExportFile(QString());
        vp.setExportTitle(QString());
        vp.setExportErrorLabel(QString());
    });
    write();
    return !file.isEmpty() && vp.lastExportError().isEmpty();
}
