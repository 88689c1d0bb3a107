#include "platform/QtDialogs.h"

#include <gtest/gtest.h>

using platform::qtMessageText;

// A Windows message box breaks its lines at a carriage return; the Qt box
// shows the same lines.
TEST(MessageTextTest, ACarriageReturnBreaksTheLineOfAQtBox)
{
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"Rien en Stock\rVérifiez", u"Rien en Stock\nVérifiez"},
        {u"a\r\nb", u"a\nb"},
        {u"a\nb", u"a\nb"},
        {u"a\r\rb", u"a\n\nb"},
        {u"sans retour", u"sans retour"},
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(qtMessageText(QString::fromUtf16(text)), QString::fromUtf16(shown));
}
