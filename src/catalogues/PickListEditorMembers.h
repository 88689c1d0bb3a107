#pragma once

#include "catalogues/PickListFile.h"

#include <QStringView>

#include <span>

namespace catalogues {

// Which editor window a member is: the whole-list editor that rewrites its
// file when the list is confirmed, a tagged editor that writes each change at
// once, or the active substance grid.
enum class EditorKind { WholeList, Tagged, ActiveSubstances };

enum class ListOrder { Sorted, FileOrder };

// The Tag of the records the editor writes: "X" and a blank, two NUL bytes,
// or the family letter current at the write.
enum class WrittenTag { X, Unassigned, FamilyLetter };

// What the large confirmation image ImageOK does.
enum class OkRole {
    SaveList,     // rewrites the file from the list, then closes
    Close,        // closes: every change is already in the file
    RewriteList,  // rewrites the file from record 2 on, then closes
    ConfirmEntry, // confirms the entry box (the editor has no ImageOKListe)
};

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Places in twips. The window rectangle is its client area; the list (the
// grid in the active substance editor) and the entry box keep their left and
// top, only their widths differ.
struct EditorPlaces {
    TwipsRect window;
    int listWidth = 0;
    int entryWidth = 0;
    int okLeft = 0;
    int okTop = 0;
    int entryOkLeft = 0; // 0: the editor has no ImageOKListe
};

// Places every member shares.
inline constexpr int ListLeft = 120;
inline constexpr int ListTop = 240;
inline constexpr int ListHeight = 2595;
inline constexpr int EntryCaptionTop = 3000;
inline constexpr int EntryLeft = 120;
inline constexpr int EntryTop = 3240;
inline constexpr int OkSize = 600;
inline constexpr int EntryOkTop = 3150;
inline constexpr int EntryOkSize = 405;

inline constexpr QStringView EntryHint = u"Validation";
inline constexpr QStringView SubstanceEntryHint = u"Validation de la Matière actives (Quantité)";

// One editor of a short reference list. The defaults are what most
// whole-list editors share; each member names what sets it apart.
struct PickListEditorMember {
    QStringView screenName; // the window's objectName
    QStringView caption;    // the whole window title
    QStringView file;
    EditorKind kind = EditorKind::WholeList;
    PickListRule readingRule = PickListRule::StopBelowZero;
    ListOrder order = ListOrder::Sorted;
    WrittenTag tag = WrittenTag::X;
    int entryLimit = 30;                         // characters the entry box takes
    QStringView entryCaption = u" Intitulé";     // Label1
    bool entryFocusColours = true;               // Text1 shows focus colours, Enter moves on
    QStringView entryOkHint = EntryHint;         // ImageOKListe tooltip
    QStringView okHint = EntryHint;              // ImageOK tooltip; empty: none
    OkRole ok = OkRole::SaveList;
    bool captionAddsFamily = false; // the caption is followed by the family word at opening
    bool reloadsAfterAdd = false;   // the list is read again from the file after each add
    EditorPlaces places;
};

// Every pick-list editor of the program.
std::span<const PickListEditorMember> pickListEditorMembers();

// The member of that window name, or none.
const PickListEditorMember *findPickListEditor(QStringView screenName);

} // namespace catalogues
