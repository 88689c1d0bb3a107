#pragma once

#include "platform/ComboBox.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Label.h"

namespace web {

class WebBrowser;

// The small web browser: an address box whose list holds the favourites,
// read from the favourites file when the screen loads and written back whole
// when it closes.
class K7_WebPage : public platform::Form {
    Q_OBJECT

public:
    static constexpr QStringView Name = u"K7_WebPage";
    // The page the browser opens at every load: a public search engine.
    static constexpr QStringView StartPage = u"https://www.qwant.com/";

    K7_WebPage();

    void CommandAdresse_Click();
    void ComboAdresse_Click();

    WebBrowser *WebBrowser1 = nullptr;
    platform::Label *LabelAdresse = nullptr;
    platform::ComboBox *ComboAdresse = nullptr;
    platform::CommandButton *CommandAdresse = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(int &cancel) override;

private:
    void browse(const QString &address);
};

} // namespace web
