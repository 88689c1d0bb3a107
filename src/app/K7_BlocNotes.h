#pragma once

#include "platform/ComboBox.h"
#include "platform/Form.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/RichTextBox.h"
#include "platform/StatusBar.h"

namespace app {

// The notepad: one free RTF document at a time, by default in TextesRTF,
// with a font size choice and bold, italic and underline switches. It never
// asks to save. A document saved into a data folder is written within a
// save, as any change there.
class K7_BlocNotes : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_BlocNotes";

    K7_BlocNotes();

    void Combo1_Click();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void MenuNouveau_Click();
    void MenuOuvrir_Click();
    void MenuEnregistrer_Click();
    void MenuImprim_Click();
    void MenuFermer_Click();

    // The full name of the document last opened; empty for a new one.
    const QString &fileName() const { return m_fileName; }

    platform::Frame *FrameObs = nullptr;
    platform::ComboBox *Combo1 = nullptr;
    platform::Label *Label1 = nullptr;
    platform::Label *Label2 = nullptr;
    platform::Label *Label3 = nullptr;
    platform::RichTextBox *txt = nullptr;
    platform::StatusBar *StatusBar1 = nullptr;

protected:
    void Form_Load() override;

private:
    platform::Label *switchLabel(const QString &name, const QString &caption);
    // A switch does not follow the selection: each click turns it over and
    // applies its new state to the selection.
    void toggle(platform::Label *label, void (platform::RichTextBox::*apply)(bool));

    QString m_fileName;
};

} // namespace app
