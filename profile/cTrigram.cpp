/*
 * Reads Trigrams.xml at construction and serves lookups by number from that copy, putting the
 * found row into the public fields.
 */
#include "cTrigram.h"

#include "RowReader.h"
#include "foundation/Global.h"
#include "platform/Paths.h"

cTrigram::cTrigram()
{
    GuardedVoid(QStringLiteral("cTrigram.Class_Initialize"), [&] {
        m_dataFolder = platform::dataFolder();
        LoadTrigrams();
    });
}

bool cTrigram::LoadTrigrams()
{
    return Guarded(QStringLiteral("cTrigram.Load Trigrams"), false, [&] {
        // A further call destroys the previous handler, so references into oXMLTrigrams must not
        // be kept across it.
        oXMLTrigrams = LoadDataFile(m_dataFolder, QStringLiteral("Trigrams.xml"));
        return true;
    });
}

bool cTrigram::GetTrigram(qint32 lTrigramID)
{
    return Guarded(QStringLiteral("cTrigram.Get Trigram"), false, [&] {
        cXMLHandler& x = Handler(oXMLTrigrams);
        if (!x.Find(QStringLiteral("TRIGRAMID"), lTrigramID))
            return false;
        TRIGRAMID = ReadLong(x, QStringLiteral("TRIGRAMID"));
        TRIGRAMNAME = ReadText(x, QStringLiteral("TRIGRAMNAME"));
        return true;
    });
}
