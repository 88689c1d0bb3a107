/*
 * Runs editor windows as a user would, with mouse and key events sent to controls found by
 * objectName. The constructor resets the process state and registers the screens, open() shows one
 * and keeps it in m_window, and every helper that reaches a control searches that window, so
 * open() has to come first. The destructor unloads the screens again.
 */
#pragma once

#include "PickListFixture.h"
#include "app/ProcessState.h"
#include "app/ScreenRegistry.h"
#include "basic/Trim.h"
#include "catalogues/PickListEditorMembers.h"
#include "catalogues/Screens.h"
#include "platform/ImageButton.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QCoreApplication>
#include <QTest>

// An editor window shown through the screen registry by its name, driven by
// the objectNames of its controls.
class PickListScreenTest : public ProgramFolderTest {
protected:
    PickListScreenTest()
    {
        // The state is reached through a free function, not owned by the fixture, so values from
        // an earlier test must be cleared before screens are registered.
        app::state() = {};
        catalogues::registerScreens();
        makeFolder(u"Propos");
    }
    ~PickListScreenTest() override
    {
        // Goes through all members, not just m_window, because a test may open several screens and
        // m_window holds only the last.
        for (const catalogues::PickListEditorMember &member : catalogues::pickListEditorMembers())
            app::screens().unload(member.screenName);
    }

    QWidget *open(QStringView name)
    {
        m_window = app::screens().show(name);
        EXPECT_NE(m_window, nullptr) << name.toString().toStdString();
        return m_window;
    }

    template <typename Control = QWidget>
    Control *control(const char *name) const
    {
        // Both the type and the objectName must match; a control of another class under the same
        // name is not found.
        auto *found = m_window->findChild<Control *>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    platform::ListBox *list() const { return control<platform::ListBox>("List1"); }

    QStringList shownLabels() const
    {
        QStringList labels;
        for (int i = 0; i < list()->ListCount(); ++i)
            labels.append(basic::trimSpaces(list()->List(i)));
        return labels;
    }

    void type(const QString &text) const { control<platform::TextBox>("Text1")->setText(text); }
    QString entry() const { return control<platform::TextBox>("Text1")->Text(); }
    void click(const char *image) const { QTest::mouseClick(control(image), Qt::LeftButton); }
    // Types the entry and confirms it with ImageOKListe.
    void enter(const QString &text) const
    {
        type(text);
        click("ImageOKListe");
    }

    QPoint itemCentre(int row) const
    {
        QCoreApplication::processEvents(); // the list lays its items out
        return list()->visualRect(list()->model()->index(row, 0)).center();
    }
    void pressItem(int row) const
    {
        const QPoint at = itemCentre(row);
        // Sent to the viewport because visualRect() gives viewport coordinates. Press and release
        // share one point, so the pair stays on the same item.
        QTest::mousePress(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, at);
    }
    void doubleClickItem(int row) const
    {
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, itemCentre(row));
    }
    void pressKeyOnList(Qt::Key key) const { QTest::keyClick(list(), key); }

    // The texts and titles of the messages shown so far.
    std::vector<std::pair<QString, QString>> shownMessages()
    {
        // Each pair holds the text first and the title second; expected values must follow that
        // order.
        std::vector<std::pair<QString, QString>> shown;
        for (const platform::Message &message : dialogs->messages)
            shown.emplace_back(message.text, message.title);
        return shown;
    }

    QWidget *m_window = nullptr;
};
