#pragma once
// The room analysers: the direction chart of a room report and one analyser per kind of room.
// The two entry points that start and end the document are cRoom::AnalyzeRoom (one room) and
// cLocation::AnalyzeRooms (every room of a home, one a page).
//
// Every analyser writes into a document already started and never starts or ends one. It reads
// the saved row of RoomID from Rooms.xml (a room not saved, or a row whose type, sector or
// flooring lies outside the known ids, gets nothing written), draws the chart centred at
// (3500, 3500), writes the general paragraph beside it from y 2500 and the body paragraphs below
// it from y 5800 (lower when the general paragraph runs past that line). Errors are reported
// under the analyser's label ("modRooms.Analyze Bedroom" ...); what was written stays and the
// caller goes on. The advice texts are tables in RoomTexts.h.

#include <QtGlobal>

class VSPrinter;

// The chart of a room: the eight compass wedges (South at the top, West on the right) in their
// light colours at radius 1440, the wedge of `Direction` in its normal colour at 1600, and the
// letters "S", "N", "E", "W". A Direction outside 1 to 9, or the centre 5, enlarges no wedge.
// Errors: "modRooms.Draw VP Chart".
void DrawVPChart(VSPrinter& vp, const qint32& X, const qint32& Y, const qint32& Direction);

// The analyser that a room type selects: 1, 2 bedroom; 3, 11 bathroom; 4, 12 family room;
// 5 dining room; 6 kitchen; 7 home office; 8, 9 hall way; 10 closet; 13 gym. Any other type
// writes nothing.
void AnalyzeRoomOfType(const qint32& RoomTypeID, const qint32& RoomID, VSPrinter& vp);

void AnalyzeHallWay(const qint32& RoomID, VSPrinter& vp);
void AnalyzeCloset(const qint32& RoomID, VSPrinter& vp);
void AnalyzeGym(const qint32& RoomID, VSPrinter& vp);
// The entrance paragraphs of a room holding an entrance of the home, at the current position:
// the personal paragraph (empty when the room lies in none of the person's directions), the
// location paragraph (none for the centre) and the back-door paragraph.
void AnalyzeEntranceWay(const qint32& RoomID, VSPrinter& vp);

void AnalyzeBedroom(const qint32& RoomID, VSPrinter& vp);
void AnalyzeFamilyRoom(const qint32& RoomID, VSPrinter& vp);
void AnalyzeBathroom(const qint32& RoomID, VSPrinter& vp);
void AnalyzeDiningRoom(const qint32& RoomID, VSPrinter& vp);
void AnalyzeKitchen(const qint32& RoomID, VSPrinter& vp);
void AnalyzeHomeOffice(const qint32& RoomID, VSPrinter& vp);
