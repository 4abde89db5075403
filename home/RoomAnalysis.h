#pragma once
// The room analysers: the direction chart of a room report and one analyser per kind of room.
// The two entry points that start and end the document are cRoom::AnalyzeRoom (one room) and
// cLocation::AnalyzeRooms (every room of a home, one a page); both dispatch by room type through
// the one table of analysers (roomreport::AnalyzeRoomOfType, RoomReportRun.h).
//
// Every analyser writes into a document already started and never starts or ends one. It reads
// the saved row of RoomID (a room not saved, or a row whose type, sector or flooring lies outside
// the known ids, gets nothing written), draws the chart centred at (3500, 3500), writes the
// general paragraph beside it from y 2500 and the body paragraphs below it from y 5800 (lower
// when the general paragraph runs past that line). Errors are reported under the analyser's
// label ("modRooms.Analyze Bedroom" ...); what was written stays and the caller goes on. The
// advice texts are tables in RoomTexts.h.

#include <QtGlobal>

class VSPrinter;

// The chart of a room: the eight compass wedges (South at the top, West on the right) in their
// light colours at radius 1440, the wedge of `Direction` in its normal colour at 1600, and the
// letters "S", "N", "E", "W". A Direction outside 1 to 9, or the centre 5, enlarges no wedge.
// Errors: "modRooms.Draw VP Chart".
void DrawVPChart(VSPrinter& vp, const qint32& X, const qint32& Y, const qint32& Direction);
