#pragma once

#include "platform/RoomSearch.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QLayoutItem;

namespace platform {

class SideBySide;

// The base of every screen: a top-level window with the Windows form's
// events. Form_Load runs once, before the window is first shown or when
// `load` is called first; Form_Activate each time the window becomes the
// active one coming from another window of the program (not when the program
// itself comes back from another program, and not after a message box);
// Form_Unload when the window is closed, where setting `cancel` to a non-zero
// value keeps it open.
//
// A form opens with its whole frame, title bar included, within its screen's
// free area: the frame begins where the form was placed (at the area's top
// left corner when it was not), moved the least that keeps it within the
// area. When its layout cannot shrink to that area, at opening or when a
// part shows later, its content scrolls inside the window; the parts the
// screen keeps in view (its save and close pictures) then stand under the
// scrolling content, across the window; a content taller than the area
// scrolls before its parts are arranged, so that they are measured as they
// will stand. A content too wide for the area is arranged to fit across it
// by its room search (RoomSearch.h): the parts it lays side by side
// (SideBySide) one under the other, its boxes keeping fewer characters of
// their fields, so that it scrolls down rather than across. The window
// keeps that arrangement while its room and the parts it shows stay,
// whatever is typed into it.
//
// With KeyPreview on, the form's KeyDown, KeyPress and KeyUp run before those
// of the control that has the focus; KeyPress may change or discard (0) the
// character before the control sees it. Keys that a child which is no
// control of ours (a scroll area, a tab bar) leaves reach the form's events
// too, so that F1 works whatever has the focus.
class Form : public QWidget {
    Q_OBJECT

public:
    // The mouse pointer shapes the screens use.
    enum MousePointerShape { Default = 0, Hourglass = 11 };

    explicit Form(QWidget *parent = nullptr);

    // Runs Form_Load unless it has run.
    void load();
    // Showing runs the load first.
    void setVisible(bool visible) override;

    // True once the control's window has opened: its layout is then fixed,
    // so that nothing the farmer enters (a value typed, a box left, an item
    // added to a list) moves another control; a longer text is elided, with
    // a tool tip, or scrolls within its box.
    static bool layoutFixed(const QWidget &control);
    // How many characters of its field a box of the control's window keeps
    // room for (TextBox.h): ShownText.h MostKeptCharacters, or as many as
    // let the window's content fit across its screen as it opens.
    static int keptCharacters(const QWidget &control);
    // The width, up to `wanted`, the control may take to show a number while
    // the farmer works in a box of its open window (a box of the window has
    // the focus), the window keeping its arrangement: as much as its content,
    // measured afresh, may still take of the room its screen gives. For
    // what the window has to show past that room otherwise, it is arranged
    // again (RoomSearch.h), `wanted` given; so too before the window opens,
    // and for a content that was wider than that room as it was fitted.
    static int widthWithinRoom(QWidget &control, int wanted);

    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool preview) { m_keyPreview = preview; }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int shape);

    // Puts the screen's controls in a scroll area that fills the window, for
    // screens taller than a laptop's, or that a part shown makes taller. The
    // scroll area never takes the focus: the first control does; its
    // vertical scroll bar shows whether the content scrolls or not.
    void setScrollingContent(QWidget *content);
    // A part of the content that stays in view when the content scrolls, so
    // that saving or closing never needs a scroll first. Under the content,
    // the parts stand in one line, in their order, those aligned right at
    // its right end.
    void keepInView(QWidget *part, Qt::Alignment alignment = {});

signals:
    void KeyDown(int keyCode, int shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int keyCode, int shift);
    // Right after Form_Activate, for the parts of a screen that act then.
    void Activated();

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(int &cancel) {}

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // The screen's free area less the window's frame: the most the window
    // can show.
    QSize room() const;
    // Every part measured afresh, as the layouts then place them.
    void measureAgain();
    // The boxes whose room changed as they came to keep `characters`
    // characters rather than `before`, and the parts that hold them,
    // measured afresh: the room the boxes keep changes no other part's
    // measure (a grid's, a calendar's, a caption's), nor that of a box whose
    // field is no longer than both.
    void measureBoxesAgain(int before, int characters);
    // The boxes keeping room for `characters` characters of their fields,
    // measured again where that changes their room.
    void keepCharacters(int characters);
    // Every layout laid out again from the measures its parts give.
    void relayOut();
    // The same where only the parts `holders` measure otherwise: their
    // layouts, and those within them, measured again, and laid out where
    // the window shows.
    void relayOut(const QSet<QWidget *> &holders);
    // Those layouts measured again only, the parts left where they stand.
    void measureLayoutsOf(const QSet<QWidget *> &holders);
    // The part and those that hold it up to the window, which come to
    // measure otherwise.
    QSet<QWidget *> holdersOf(QWidget *part);
    // The width the window's content needs, beside the vertical scroll bar
    // where it is taller than `room`.
    int widthNeeded(QSize room) const;
    // What the window shows its controls in: the scrolling content, or the
    // window itself.
    QWidget &content();
    // The row's parts laid one under the other, or side by side, and the
    // parts that hold it measured afresh.
    void stackRow(SideBySide &row, bool stacked);
    // The height the parts kept in view take under a scrolling content.
    int keptPartsHeight() const;
    // The window laid out as its room search finds it for `room`: only the
    // rows and boxes that stand otherwise are laid out again.
    void arrange(QSize room);
    void openLargeEnough();
    void endViewBetweenControls();
    // True when the content needed more width than the window had.
    bool widenForContent();
    void widenForScrollingGrids();
    void fitScreen();
    void placePartsNow();
    void scrollContent(QSize area);
    // The size that shows the scrolling content whole where `area` allows,
    // with the parts kept in view and the scroll bars it then needs.
    QSize scrollingSize(QSize area) const;
    // Puts the parts kept in view under the scrolling content.
    void placeKeptParts();
    // True for a key that reached the form from the focused widget with no
    // control on its way having shown it to the form.
    bool keyUnseen() const;

    struct KeptPart {
        QPointer<QWidget> part;
        Qt::Alignment alignment;
    };
    QList<KeptPart> m_keptInView;
    // Under the scrolling content: the parts kept in view, those aligned
    // right after the gap.
    QWidget *m_keptStrip = nullptr;
    QLayoutItem *m_keptGap = nullptr;
    QMargins m_frame;
    bool m_loaded = false;
    bool m_fitted = false;
    bool m_opened = false;
    int m_keptCharacters = MostKeptCharacters;
    // The width the content needed as the window was last fitted.
    int m_neededAtFit = 0;
    bool m_scrolls = false;
    bool m_keyPreview = false;
    int m_mousePointer = Default;
    RoomSearch m_search{*this};
    // The room search lays the window out as it tries each arrangement.
    friend class RoomSearch;
};

} // namespace platform
