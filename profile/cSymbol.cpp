/*
 * Loads the whole of Symbols.xml when constructed, then copies a single row, looked up by number,
 * into the public fields on request.
 */
#include "cSymbol.h"

#include "RowReader.h"
#include "foundation/Global.h"
#include "platform/Paths.h"

cSymbol::cSymbol()
{
    GuardedVoid(QStringLiteral("cSymbol.Class_Initialize"), [&] {
        // LoadSymbols reads from m_dataFolder, so the folder has to be set before the call.
        m_dataFolder = platform::dataFolder();
        LoadSymbols();
    });
}

bool cSymbol::LoadSymbols()
{
    return Guarded(QStringLiteral("cSymbol.Load Symbols"), false, [&] {
        oXMLSymbols = LoadDataFile(m_dataFolder, QStringLiteral("Symbols.xml"));
        return true;
    });
}

bool cSymbol::GetSymbol(qint32 lSymbolID)
{
    return Guarded(QStringLiteral("cSymbol.Get Symbol"), false, [&] {
        cXMLHandler& x = Handler(oXMLSymbols);
        if (!x.Find(QStringLiteral("SYMBOLID"), lSymbolID))
            return false;
        SYMBOLID = ReadLong(x, QStringLiteral("SYMBOLID"));
        SYMBOLNAME = ReadText(x, QStringLiteral("SYMBOLNAME"));
        return true;
    });
}
