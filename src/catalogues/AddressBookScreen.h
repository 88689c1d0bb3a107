#pragma once

#include "catalogues/AddressBookEditor.h"
#include "platform/ControlArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/TextBox.h"

namespace platform {
class CommandButton;
class FlexGrid;
class Frame;
class ListBox;
class RichTextBox;
} // namespace platform

namespace catalogues {

class PostcodeFrame;

// The window of an address book (K7_ProposTiers for the third parties): the
// grid Grid1 of its records, the entry boxes Text(i) with the observation
// RichText, the list of every record and the postcode finder. What differs
// between the books comes from their member description.
class AddressBookScreen : public platform::Form {
    Q_OBJECT

public:
    explicit AddressBookScreen(const AddressBookMember &member);

    const AddressBookEditor &editor() const { return m_editor; }

    void Grid1_Click();
    void Grid1_DblClick();
    void Grid1_KeyDown(int keyCode, int shift);
    void ImageSuiteOui_Click();
    void ImageSuiteNon_Click();
    void ImageAdresses_Click();
    void ListeTout_DblClick();
    void CommandListe_Click();
    void ImageCP_Click();
    void Text_KeyPress(int index, int &keyAscii);

    platform::FlexGrid *Grid1 = nullptr;
    platform::ControlArray<platform::TextBox> Text{QStringLiteral("Text")};
    platform::ControlArray<platform::Label> PropTiersLabel1{QStringLiteral("PropTiersLabel1")};
    platform::RichTextBox *RichText = nullptr;
    // The third parties' finders; none in the other books.
    platform::Frame *FrameListe = nullptr;
    platform::ListBox *ListeTout = nullptr;
    platform::CommandButton *CommandListe = nullptr;
    PostcodeFrame *FrameCP = nullptr;

protected:
    void Form_Load() override;
    // Shown again for another category: the caption and the list follow it,
    // so that a save files the record under the category listed.
    void Form_Activate() override;

private:
    // The list of every record and the postcode finder, hidden until asked.
    void addFinders();
    QWidget *entryBoxes();
    QWidget *images();
    void openCategory();
    void showRows();
    // Black on light yellow, the row in work white on dark blue.
    void paintRows(int chosenRow);
    void emptyBoxes();
    void showCard(const AddressCard &card);
    AddressCard typedCard() const;
    qint16 recordNoOfRow(int row) const;

    AddressBookEditor m_editor;
};

} // namespace catalogues
