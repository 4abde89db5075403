#pragma once
// One row of Elements.xml, the five elements (1 Tree, 2 Fire, 3 Soil, 4 Metal, 5 Water) with
// their places in the productive and the destructive cycle (element ids), their decorating
// advice and the id of their colour, and that colour itself in oColor.
//
// Creation loads Elements.xml and then creates oColor (which loads Colors.xml). The fields hold
// the last row fetched: 0 and "" until a fetch finds a row, and unchanged by a fetch that finds
// none. A row whose whole-number column is not a number shows the error box under
// "cElement.Get Element" and leaves the fields read before it filled. A missing file is silent at
// creation; the first fetch then fails in the record store.

#include "cColor.h"
#include "foundation/cXMLHandler.h"

#include <QString>
#include <memory>

class VSPrinter;

class cElement
{
public:
    cElement();

    std::unique_ptr<cXMLHandler> oXMLElements; // the whole file, for walking every element
    std::unique_ptr<cColor> oColor;            // the colour of the element last fetched
    qint32 ElementID = 0;
    QString ELEMENTNAME;
    QString DESCRIPTION;
    QString DIRECTIONS;
    QString DECORATINGCOLORS;
    QString DECORATINGPATTERNS;
    QString DECORATINGMATERIALS;
    qint32 SUPPORTSELEMENTID = 0;
    qint32 SUPPORTEDBYELEMENTID = 0;
    qint32 DESTROYSELEMENTID = 0;
    qint32 DESTROYEDBYELEMENTID = 0;
    qint32 COLORID = 0;

    // Fills the fields from the element's row, then fetches its colour into oColor. True only
    // when both rows exist: an element whose colour row is missing is filled all the same and
    // gives false.
    bool GetElement(qint32 lElementID);
    // A new handler loaded from Elements.xml; true whatever the load reported.
    bool LoadElements();

    // The element compass centred at (X, Y) twips (South at the top, R 5500): every direction in
    // its light colour, a ring of the directions' element colours (normal shade) at 0.7 R, wider
    // (0.75 R) where that colour is this element's, the centre's disc at 0.3 R and the letters in
    // the caller's text style. Errors show the error box under "cElement.Draw Compass".
    void DrawCompass(VSPrinter& vp, qint32 X, qint32 Y);
    // The written element report into a document the caller has started and ends; unless
    // ToPrint, the page colour and the side band on the first page. Errors show the error box
    // under "cElement.Generate Report" and keep what was written.
    void GenerateReport(VSPrinter& vp, bool ToPrint);

private:
    QString m_dataFolder;
};
